#pragma once

#include <cstdint>

namespace Engine {

/// Game time, in seconds. It moves only in `World::Step`.
class Time {
public:
  static constexpr float kFixedDelta = 0.02f;

  /// This frame's length, slowed or stopped by the time scale.
  static float Delta() { return state_.delta; }
  static float UnscaledDelta() { return state_.unscaledDelta; }

  /// Since the engine started.
  static double Now() { return state_.now; }
  static double UnscaledNow() { return state_.unscaledNow; }
  static std::int64_t FrameCount() { return state_.frameCount; }

  static float Scale() { return state_.scale; }
  /// Takes effect with the next frame.
  static void SetScale(float scale) { state_.scale = scale; }

private:
  friend class World;

  struct State {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frameCount = 0;
  };

  static void Advance(float seconds);

  static State state_;
};

}  // namespace Engine
