#pragma once

#include <memory>

#include "engine/base/Math.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// The game's window on the desktop. It feeds `Input`, and keeps `Screen::PixelSize()` true.
class Window {
public:
  /// Throws an `Error` of one line when there is no display or no OpenGL ES 3.
  Window();
  ~Window();

  /// Takes in what has happened since the last call.
  void PollEvents();

  bool IsCloseRequested() const { return isCloseRequested_; }
  bool IsMinimized() const;

  /// Takes the picture of a sprite; answers false while no open bundle has it.
  bool SetIcon(const char* spriteName);

  /// Why the game cannot start, in a message box of its own, for a player who started it without a terminal. Where
  /// there is no display, nothing is shown.
  static void ShowFailure(const char* text);

private:
  struct Video {
    Video();
    ~Video();
  };

  void Handle(const SDL_Event& event);
  glm::ivec2 Size() const;

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  bool isCloseRequested_ = false;
};

}  // namespace Engine
