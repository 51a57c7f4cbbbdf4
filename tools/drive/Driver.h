#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "drive/FrameLog.h"
#include "drive/TopicLog.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"

namespace Drive {

struct Options {
  /// Empty for a fresh temporary one.
  std::filesystem::path dataFolder;
  std::filesystem::path overlay;
  std::uint64_t seed = 1;
  Engine::Ticks clock = Engine::Clock::FromUtc({2024, 1, 1, 12});
  glm::ivec2 size = Engine::Screen::kDefaultPixelSize;
  bool drawsEveryFrame = false;
  /// Empty for the engine without the game.
  std::string firstScene = Engine::LaunchOptions().firstScene;
};

/// Runs the real game with no display and no waiting, and plays it as a player would. One at a time.
/// Whatever fails throws an `Error`. Points are the screen's, with y up.
class Driver {
public:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr float kPatience = 60;
  static constexpr float kDragSeconds = 0.2f;

  /// Launches the game and runs its first frame.
  explicit Driver(Options options = {});
  ~Driver();

  /// Runs one line of a script and gives the fields of its answer.
  Engine::JsonValue Run(std::string_view line);
  Engine::JsonValue State() const;

  void Step(int frames = 1);
  void Wait(float seconds);
  /// Runs frames until it holds, which may be none; false when `seconds` of game time pass first.
  bool TryUntil(const std::function<bool()>& holds, float seconds);
  /// The same, failing with "waited ... for `what`".
  void Until(const std::function<bool()>& holds, std::string_view what, float seconds = kPatience);
  void UntilRest();

  void Tap(Engine::Vec2 point);
  void Drag(Engine::Vec2 from, Engine::Vec2 to, float seconds = kDragSeconds);
  /// Runs frames until the game has seen all that was given to `InputFeed`.
  void DeliverInput();

  /// Ends the run as a player would. The data folder stays, and `Launch` starts again on it.
  void Quit();
  void Launch() { Launch(options_.firstScene); }
  void Launch(const std::string& firstScene);
  /// 1 during the first run.
  int LaunchCount() const { return launchCount_; }

  /// The exceptions, or the missing names, so far were meant to happen.
  void AcceptExceptions();
  void AcceptMissing();
  /// Fails when there are any others.
  void CheckProblems() const;

  FrameLog& Frames() { return frames_; }
  TopicLog& Topics() { return topics_; }
  /// For the driver's own choices, which so leave the game's random numbers alone.
  Engine::RandomSource& Dice() { return dice_; }

private:
  Options options_;
  std::optional<Engine::Files::TemporaryFolder> temporaryData_;
  Engine::RandomSource dice_;
  FrameLog frames_;
  TopicLog topics_;
  std::optional<Engine::Application> application_;
  int launchCount_ = 0;
  int acceptedExceptions_ = 0;
  std::size_t acceptedMissing_ = 0;
};

}  // namespace Drive
