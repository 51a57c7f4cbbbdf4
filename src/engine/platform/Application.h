#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/FolderLock.h"
#include "engine/platform/Screen.h"

namespace Engine {

class Window;

struct LaunchOptions {
  /// With a window and sound, or with neither.
  bool isOnDesktop = false;
  /// Empty for the per-user folder.
  std::filesystem::path dataFolder;
  /// None for another in each run.
  std::optional<std::uint64_t> seed;
  /// Of the picture when there is no window.
  glm::ivec2 pixelSize = Screen::kDefaultPixelSize;
  /// Empty for none.
  std::string firstScene = "Launcher";
};

/// One run of the engine, from its start to its shutdown. Runs may follow each other in one process, one at a time.
class Application {
public:
  /// Throws an `Error` of one line when the game cannot start, and `FolderInUse` when another run holds the data
  /// folder. A restart passes the lock of the run before (`HandOverFolder`), so that no other copy can start on the
  /// folder between the runs.
  explicit Application(const LaunchOptions& options, std::optional<FolderLock> heldFolder = std::nullopt);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  /// Plays in the window, in real time, until it is closed or the game quits.
  void Run();
  /// One frame without its drawing: the clock, the input, the world.
  static void Step(float seconds);

  /// The run ends after this frame.
  static void Quit();
  static bool IsQuitting();

  /// 0 or less for no limit.
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();
  static void SetVSync(bool on);

  static std::string_view Version();

  /// Gives the data folder's lock to the caller, who so keeps the folder from other copies past the end of this run.
  FolderLock HandOverFolder() { return std::move(folderLock_); }

private:
  /// Taken before anything else, and given up only once the last write has landed.
  FolderLock folderLock_;
  std::unique_ptr<Window> window_;
};

}  // namespace Engine
