/*
 * Keeps one ripple's centre, age and kind, and packs them with tuned values into two vectors for a
 * shader. Start turns a world point into a centre and sets the age to zero, OnUpdate adds time,
 * and GetShaderParameter reads the tuning afresh by kind at each call. Lengths are measured in
 * screen heights, so x is multiplied by width over height on the way in.
 */
#include "match3/props/effects/DistortItem.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "match3/board/MatchGlobalConfig.h"

namespace Zorvik::Match3Core {
namespace {

constexpr float kDesignShape = 16.0f / 9.0f;
constexpr Vec2 kAway{10000, 10000};

struct WaveTuning {
  float speed, radius, duration, strength;
};

std::optional<WaveTuning> TuningOf(DistortType type) {
  const MatchGlobalConfig& t = Tuning();
  switch (type) {
    case DistortType::Bomb:
      return WaveTuning{t.bombWaveSpeed, t.bombWaveRadius, t.bombWaveDuration, t.bombWaveStrengthRatio};
    case DistortType::Bomb_Bomb:
      return WaveTuning{t.bombBombWaveSpeed, t.bombBombWaveRadius, t.bombBombWaveDuration, t.bombBombWaveStrengthRatio};
    case DistortType::Same_Same:
      return WaveTuning{t.sameSameWaveSpeed, t.sameSameWaveRadius, t.sameSameWaveDuration, t.sameSameWaveStrengthRatio};
    case DistortType::Butterfly_Bomb:
      return WaveTuning{t.butterflyBombWaveSpeed, t.butterflyBombWaveRadius, t.butterflyBombWaveDuration,
                        t.butterflyBombWaveStrengthRatio};
    case DistortType::Butterfly_Bomb_Double:
      return WaveTuning{t.butterflyDoubleBombWaveSpeed, t.butterflyDoubleBombWaveRadius,
                        t.butterflyDoubleBombWaveDuration, t.butterflyDoubleBombWaveStrengthRatio};
    case DistortType::Butterfly_ArriveTarget:
      return WaveTuning{t.butterflyArriveTargetWaveSpeed, t.butterflyArriveTargetWaveRadius,
                        t.butterflyArriveTargetWaveDuration, t.butterflyArriveTargetWaveStrengthRatio};
    case DistortType::None: return std::nullopt;
  }
  Log::Error("GetShaderParameter error! 尚未处理的 DistortType : {}", ToInt(type));
  return std::nullopt;
}

}  // namespace

// The greatest float as age puts an unstarted wave past its duration. On a 1080 x 1920 screen the
// aspect is 0.5625 and the radius ratio 1; on 1080 x 2400 they are 0.45 and 0.8, so a tuned radius
// shrinks with the narrower picture.
DistortItem::DistortItem()
    : Time(std::numeric_limits<float>::max()),
      aspect_(Screen::Size().x / Screen::Size().y),
      radiusRatio_(kDesignShape * aspect_) {}

void DistortItem::Start(Vec2 worldPos) {
  const Ref<Camera> camera = Camera::Main();
  // Without a main camera the wave starts from the middle of the screen.
  const Vec2 screen = camera ? camera->WorldToScreenPoint(Vec3(worldPos, 0)) : Screen::Size() * 0.5f;
  const Vec2 uv = ScreenPos2UV(screen);
  CenterPos = {aspect_ * uv.x, uv.y};
  Time = 0;
  enable_ = true;
}

void DistortItem::Reset() {
  CenterPos = kAway;
  Time = 0;
  enable_ = false;
}

void DistortItem::OnUpdate(float deltaTime) {
  if (enable_) Time += deltaTime;
}

// A point off the screen is pulled to the nearest edge, so the wave still starts within the
// picture.
Vec2 DistortItem::ScreenPos2UV(Vec2 screenPos) {
  return glm::clamp(screenPos / Screen::Size(), Vec2(0), Vec2(1));
}

std::array<Vec4, 2> DistortItem::GetShaderParameter() const {
  const std::optional<WaveTuning> tuning = TuningOf(distortType);
  if (!tuning) return {Vec4(0), Vec4(0)};
  return {Vec4(CenterPos, Time, tuning->speed),
          Vec4(tuning->radius * radiusRatio_, tuning->duration, tuning->strength, 0)};
}

}  // namespace Zorvik::Match3Core
