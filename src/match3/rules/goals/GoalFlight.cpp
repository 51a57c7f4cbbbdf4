/*
 * Shows one collected count travelling to the panel. Most goals take an icon from GoalObjPool,
 * send it along a randomly varied curve and tell the panel on arrival, when the icon also returns
 * to its pool. Coloured icons swell and flash while they move; others pop on the spot before
 * leaving. GoalManager has already lowered its own count by then, so the panel lags behind it by
 * the length of the flight.
 */
#include "match3/rules/goals/GoalFlight.h"

#include "core/audio/AudioType.h"
#include "core/util/BezierCurveHelper.h"
#include "engine/platform/Random.h"
#include "level/hud/UILevelPanel.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/rules/goals/GoalObj.h"
#include "match3/rules/goals/GoalObjPool.h"

namespace Zorvik::Match3Core {
namespace {

// Start and end share this depth, and the dip and swing offsets have no z, so the whole path stays
// in one plane.
constexpr float kDepth = 10;
constexpr int kFlyingOrder = 120;
// The sound starts this many seconds before the icon lands.
constexpr float kSoundLead = 0.09f;

// The path dips below and to the right of the piece before it swings up.
constexpr Vec3 kDip{1.3f, -4.2f, 0};
constexpr Vec3 kSwing{4.2f, 0, 0};
constexpr float kReach = 1.2f;
// Each reach falls between 1.2 * 0.85 = 1.02 and 1.2 * 1.15 = 1.38, so the swing point lies about
// 4.28 to 5.80 to the right of the start.
constexpr float kReachSpread = 0.15f;
constexpr int kPathSegments = 10;

// A coloured piece swells and flashes on its way. Times are shares of the flight.
constexpr float kSwellScale = 1.3f;
constexpr float kFlashBrightness = 1.5f;
constexpr float kFlashRise = 0.2f;
constexpr float kFlashFall = 0.35f;
// Brightness steps a second, not shares. In a flight of 1 s the rise lasts 0.2 s and so takes 2
// steps, while the fall is much finer at 35 a second.
constexpr int kFlashRiseRate = 10;
constexpr int kFlashFallRate = 35;

// Anything else pops where it is first.
constexpr float kPopScale = 1.8f;
constexpr float kPopTime = 0.25f;
constexpr float kSettleScale = 1.3f;
constexpr float kSettleTime = 0.13f;

void PlayCollectSound() {
  CellActions::PlayAudio(AudioType::sound_match_collect);
}

Path MakePath(Vec3 start, Vec3 end) {
  // Called once for each control point, so dip and swing vary independently and icons leaving the
  // same spot spread out.
  const auto reach = [] { return kReach * Random::Cosmetic().Range(1 - kReachSpread, 1 + kReachSpread); };
  const Vec3 dip = start + kDip * reach();
  const Vec3 swing = start + kSwing * reach();
  return Path::Polyline(BezierCurveHelper::GetPathPoints(start, end, dip, swing, kPathSegments));
}

void Travel(GoalObj& icon, const Path& path, const Ref<UILevelPanel>& panel) {
  const float time = Tuning().goalsFlyTime;
  // Sound and arrival are both tied to the icon's current use, which ends when the icon is reset.
  After(icon.Use(), time - kSoundLead, &PlayCollectSound);
  Tween::MoveAlong(icon.node, path, time).SetEase(Tuning().goalFlyAnimCurve).OnComplete(icon.Use(), [&icon, panel] {
    GoalObjPool::Instance().Despawn(icon);
    if (panel) panel->Collect(icon.goalType);
  });
}

// The pool's root draws its icons at the board's scale already, so a piece's icon starts at the size of the piece.
void SwellAndFlash(GoalObj& icon) {
  const float time = Tuning().goalsFlyTime;
  icon.node->SetLocalScale(1);
  Tween::Sequence(icon.Use())
      .Append(Tween::Scale(icon.node, kSwellScale, time / 2))
      .Append(Tween::Scale(icon.node, 1, time / 2));
  // The fade back to 1 starts from the rise's completion callback, since a second ramp started at
  // once would replace the first.
  icon.DoBrightness(kFlashBrightness, time * kFlashRise, kFlashRiseRate,
                    [&icon, time] { icon.DoBrightness(1, time * kFlashFall, kFlashFallRate); });
}

// The pop takes 0.25 + 0.13 = 0.38 s before the flight begins, so such an icon lands that much
// later than a coloured one. It leaves at scale 1.3 and shrinks to 1 during the flight.
void PopAndTravel(GoalObj& icon, const Path& path, const Ref<UILevelPanel>& panel) {
  Tween::Sequence(icon.Use())
      .Append(Tween::Scale(icon.node, kPopScale, kPopTime))
      .Append(Tween::Scale(icon.node, kSettleScale, kSettleTime))
      .OnComplete(icon.Use(), [&icon, path, panel] {
        Tween::Scale(icon.node, 1, Tuning().goalsFlyTime).SetEase(Tuning().targetCollectScaleCurve);
        Travel(icon, path, panel);
      });
}

void Fly(const Ref<UILevelPanel>& panel, GoalType type, const GoalMessage& message) {
  GoalObj* icon = GoalObjPool::Instance().Spawn(type);
  // GoalObjPool must have been set up with this goal. Without an icon there is no flight, and this
  // count does not reach the panel.
  if (!icon) return;
  const Vec3 start(Vec2(message.position), kDepth);
  const Path path = MakePath(start, Vec3(Vec2(panel->GetTargetPosition(type)), kDepth));
  icon->node->SetPosition(start);
  icon->SetOrder(kFlyingOrder + message.addOrderNum);
  if (!icon->IsColored()) return PopAndTravel(*icon, path, panel);
  SwellAndFlash(*icon);
  Travel(*icon, path, panel);
}

}  // namespace

void ShowGoalCollected(const Ref<UILevelPanel>& panel, GoalType type, const GoalMessage& message) {
  using enum GoalType;
  // Stones and bears fly icons of their own.
  if (type == stone0 || type == stone0_auto || type == jelly_bear_auto) return;
  // These two goals have no flying icon. The panel is updated after the delay at which a coloured
  // icon's sound would play, so number and sound come together.
  if (type != tool_same && type != footcloth_auto) return Fly(panel, type, message);
  After(*panel, Tuning().goalsFlyTime - kSoundLead, [panel, type] {
    panel->Collect(type);
    PlayCollectSound();
  });
}

}  // namespace Zorvik::Match3Core
