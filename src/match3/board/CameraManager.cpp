/*
 * Turns a strong event on the board into matching jolts of the main and background cameras.
 * `AddShake` looks up the strength for the reason, picks or takes a direction, and replaces both
 * shake items; `Update` then advances them frame by frame. `canShake_` closes after each accepted
 * shake and a timer reopens it, so a burst of events gives spaced jolts. Disposal drops the shakes
 * and ends updating for this object.
 */
#include "match3/board/CameraManager.h"

#include <algorithm>

#include "core/timer/Timer.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "level/EliminateManager.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"

namespace Zorvik::Match3Core {
namespace {

constexpr float kIntervalPerPush = 1.5f;
constexpr float kVariation = 0.1f;
constexpr int kDirectionCount = 8;

std::optional<ShakeItem::Strength> StrengthOf(CameraShakeReason reason) {
  using enum CameraShakeReason;
  const MatchGlobalConfig& tuning = Tuning();
  switch (reason) {
    case Line_Row:
    case Line_Col: return {{tuning.amplitudeLineShake, tuning.speedLineShake, tuning.maxRecoverTimeLineShake}};
    case Line_Line:
      return {{tuning.amplitudeLineLineShake, tuning.speedLineLineShake, tuning.maxRecoverTimeLineLineShake}};
    case Bomb: return {{tuning.amplitudeBombShake, tuning.speedBombShake, tuning.maxRecoverTimeBombShake}};
    case Bomb_Bomb:
      return {{tuning.amplitudeBombBombShake, tuning.speedBombBombShake, tuning.maxRecoverTimeBombBombShake}};
    case Line_Bomb:
      return {{tuning.amplitudeLineBombShake, tuning.speedLineBombShake, tuning.maxRecoverTimeLineBombShake}};
    case Same_Same:
    case Pie_Bomb:
      return {{tuning.amplitudeSameSameShake, tuning.speedSameSameShake, tuning.maxRecoverTimeSameSameShake}};
    default: return std::nullopt;
  }
}

Ref<Node> NodeOf(const Ref<Camera>& camera) {
  return camera ? &camera->GetNode() : nullptr;
}

}  // namespace

CameraManager::CameraManager() {
  Managers::DisposeAction().Add(*this, [this] { Dispose(); });
}

void CameraManager::AddShake(CameraShakeReason shakeReason, GridPosition centerPos) {
  ShakeDir direction = GetShakeDir(centerPos);
  // A cleared line shakes along its own axis, wherever it lies, so the direction found from the
  // position is overridden.
  if (shakeReason == CameraShakeReason::Line_Row) direction = ShakeDir::L_2_R;
  if (shakeReason == CameraShakeReason::Line_Col) direction = ShakeDir::R_2_L;
  AddShake(shakeReason, direction);
}

bool CameraManager::AddShake(CameraShakeReason shakeReason, ShakeDir shakeDir) {
  const auto strength = StrengthOf(shakeReason);
  // Of the declared reasons only `None` has no strength. It is logged even while shakes are
  // blocked.
  if (!strength) Log::Error("AddShake error! 尚未定义的 CameraShakeReason：{}", shakeReason);
  if (!strength || !canShake_) return false;

  // Stronger or slower shakes block longer: amplitude 0.6 at speed 3 gives 1.5 * 0.2 = 0.3
  // seconds, while 0.3 at speed 3 gives 0.15 and is raised to the default minimum of 0.2.
  const float interval = std::max(kIntervalPerPush * strength->amplitude / strength->speed, MinShakeIntervalTime);
  canShake_ = false;
  After(*this, interval, [this] { canShake_ = true; });

  // One factor near 1 varies angle, strength and recovery together. An angle of 90 degrees lands
  // between 81 and 99, but 0 stays 0.
  const float factor = Random::Cosmetic().Range(1 - kVariation, 1 + kVariation);
  const float angle = glm::radians(factor * GetAngle(shakeDir));
  const Vec3 direction(std::sin(angle), std::cos(angle), 0);
  // The share scales amplitude and speed alike, so their ratio is kept; the recovery time takes
  // the bare factor and is the same for both cameras.
  const auto scaled = [&](float share) {
    return ShakeItem::Strength{share * strength->amplitude, share * strength->speed, factor * strength->maxRecoverTime};
  };
  // Replaces a shake still running. The start is the fixed rest position, not the camera's
  // current, perhaps displaced, one.
  mainShake_.emplace(NodeOf(MainCamera()), MainCameraStartPos, direction, scaled(factor));
  bgShake_.emplace(NodeOf(BgCamera()), BgCameraStartPos, direction,
                   scaled(factor * factor * Tuning().bgCameraShakeRatio));
  return true;
}

ShakeDir CameraManager::GetShakeDir(GridPosition pos) {
  using enum ShakeDir;
  // By thirds of the board, the bottom row first.
  constexpr ShakeDir kByThird[3][3] = {{RT_2_LB, T_2_B, LT_2_RB}, {R_2_L, None, L_2_R}, {RB_2_LT, B_2_T, LB_2_RT}};
  // Rows and columns 0 to 2, 3 to 5, and 6 upwards form the thirds; the clamp keeps index 9 and
  // beyond in the last one.
  const auto third = [](int index) { return std::clamp(index / 3, 0, 2); };
  const ShakeDir direction = kByThird[third(pos.row)][third(pos.column)];
  // The middle third has no side to lean to, so it draws a direction at random; adding 1 steps
  // over `None`.
  return direction != None ? direction : static_cast<ShakeDir>(1 + Random::Cosmetic().Range(0, kDirectionCount));
}

float CameraManager::GetAngle(ShakeDir shakeDir) {
  // In enum order after `None`. The angles move the camera against the named direction: `L_2_R`
  // gives 270, which is left, and a camera moving left makes the picture move right.
  constexpr float kAngles[kDirectionCount] = {0, 180, 270, 90, 225, 45, 315, 135};
  const int index = ToInt(shakeDir) - 1;
  if (index >= 0 && index < kDirectionCount) return kAngles[index];
  Log::Error("GetAngle error! 尚未定义的 ShakeDir：{}", shakeDir);
  return 0;
}

Ref<Camera> CameraManager::MainCamera() {
  return Camera::Main();
}

Ref<Camera> CameraManager::BgCamera() {
  const Ref<Camera> main = MainCamera();
  return main ? main->Find<Camera>("BgCamera") : nullptr;
}

void CameraManager::Update() {
  // A locked board only pauses the shakes: they stay stored and go on once it is unlocked.
  if (!isEnabled_ || EliminateManager::Instance().LockBoard()) return;
  // The background camera hangs under the main one, so it must be placed after it.
  if (mainShake_) mainShake_->UpdatePos(Time::Delta());
  if (bgShake_) bgShake_->UpdatePos(Time::Delta());
}

void CameraManager::Dispose() {
  mainShake_.reset();
  bgShake_.reset();
  isEnabled_ = false;
}

}  // namespace Zorvik::Match3Core
