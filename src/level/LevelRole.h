#pragma once

#include <functional>
#include <string_view>

namespace Zorvik {

/// What the level asks of the character that stands beside the board. The window that shows the character binds it
/// with `EliminateManager::BindRole`, and it may outlive the window's model.
class LevelRole {
public:
  virtual ~LevelRole() = default;

  /// False once the window's model has gone.
  virtual bool HasModel() const = 0;
  /// Plays a named animation on the model; `onCompleted` is heard at the end of each cycle.
  virtual void Play(std::string_view animation, bool isLoop, std::function<void()> onCompleted) = 0;
};

}  // namespace Zorvik
