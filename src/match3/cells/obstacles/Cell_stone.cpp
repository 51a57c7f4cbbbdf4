/*
 * Wears a stone down one stage a hit and, when a level-wide flag says so, lets a puppy out at the
 * last. BeTriggered filters hits and lowers info.HP, then hands over to Wear while stages remain
 * or to Break at 0. Break settles where the puppy goes, publishes its collect, records the removal
 * and score, and starts the death animation. The puppy's flight runs on its own node and timers,
 * apart from the stone that released it.
 */
#include "match3/cells/obstacles/Cell_stone.h"

#include "core/audio/AudioType.h"
#include "core/util/BezierCurveHelper.h"
#include "core/util/Util.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "level/EliminateManager.h"
#include "level/hud/UILevelPanel.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/cells/skins/SkeletonSkin.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/goals/ScoreManager.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterCell<Cell_stone> kRegistration(CellType::stone);

constexpr std::string_view kTemplate = "stone_generate";
constexpr int kTopStage = 7;
constexpr float kHitLockSeconds = 0.1f;

// The puppy's run to the goal panel.
constexpr int kFlyingOrder = 120;
constexpr float kPuppyHop = 0.3f;
constexpr float kFlightDepth = 10;
constexpr Vec3 kDip{1.3f, -4.2f, 0};
constexpr Vec3 kSwing{4.2f, 0, 0};
constexpr float kReach = 1.2f;
constexpr float kReachSpread = 0.15f;
constexpr int kPathSegments = 6;
constexpr float kArrivalScale = 0.7f;
constexpr float kSoundLead = 0.09f;

// The wobble of a tapped stone, in degrees and seconds.
constexpr float kLeastWobble = 7;
constexpr float kMostWobble = 15;
constexpr float kShortestWobble = 0.3f;
constexpr float kLongestWobble = 0.5f;

// One value for all stones: exactly 1 means a puppy, and any other value draws the empty last
// stage.
int holdsPuppy = 0;

std::string_view LastStage() {
  return holdsPuppy == 1 ? "spine_stone1_dog" : "spine_stone1_empty";
}

/// The effect and the change shown when a hit leaves `hp`.
std::pair<std::string_view, std::string> WearOf(int hp) {
  // Keyed by the HP left after the hit: going from 4 to 3 gives effect_particle_stone3_4 and
  // spine_stone4_to_3. An HP of 6 or more gives an empty pair, which Wear takes as nothing to
  // play.
  switch (hp) {
    case 5: return {"effect_particle_stone6_7", "spine_stone5_to_4"};
    case 4: return {"effect_particle_stone5", "spine_stone5_to_4"};
    case 3: return {"effect_particle_stone3_4", "spine_stone4_to_3"};
    case 2: return {"effect_particle_stone3_4", "spine_stone3_to_2"};
    case 1: return {"effect_particle_stone1_2", holdsPuppy == 1 ? "spine_stone2_to_1_dog" : "spine_stone2_to_1_empty"};
    default: return {};
  }
}

Vec3 AtDepth(Vec3 point) {
  return {point.x, point.y, kFlightDepth};
}

}  // namespace

using namespace CellActions;

void Cell_stone::SetState(int state) {
  holdsPuppy = state;
}

int Cell_stone::State() {
  return holdsPuppy;
}

SkeletonSkin& Cell_stone::Skeleton() const {
  return static_cast<SkeletonSkin&>(*skin);
}

void Cell_stone::SetInBoard(const Ref<Node>& parent) {
  if (!skin) skin = SkeletonSkin::FromTemplate(kTemplate, parent, info.ScreenOrderLayer);
  skin->SetTransformParent(parent);
  UpdateStateSkin();
}

void Cell_stone::UpdateStateSkin() {
  if (!skin) return;
  if (info.HP == 1) Skeleton().Play(LastStage());
  if (info.HP > 1 && info.HP <= kTopStage) Skeleton().Play(fmt::format("spine_stone{}", info.HP));
}

void Cell_stone::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  if (!reason.IsPropHit() && !reason.IsColoredNeighbourHit()) return;
  // Covers both outcomes below, so neither Wear nor Break plays a hit sound of its own.
  PlayAudio(AudioType::sound_clear_stone);
  if (info.HP <= 0) return Log::Warning("stone被重复消除，EliminateReason：{}", reason.reasonType);
  --info.HP;
  if (info.HP == 0) return Break(reason, selfPos);
  Wear(selfPos);
}

void Cell_stone::Wear(GridPosition selfPos) {
  if (const auto [effect, change] = WearOf(info.HP); !change.empty()) {
    PlayEffect(effect, selfPos);
    if (skin) Skeleton().Play(change, Use(), [this] { UpdateStateSkin(); });
  }
  GridAt(selfPos).SetLockTypeNone(LockReasonType::eliminating, kHitLockSeconds);
}

void Cell_stone::Break(EliminateReason reason, GridPosition selfPos) {
  PlayEffect("effect_particle_stone1_2", selfPos);
  const GoalManager& goals = *Managers::goalManager;
  // The puppy runs to the goal that the goal manager counts the stone on.
  const GoalType counted = goals.GoalOf(CellType::stone);
  // A goal that is not a target becomes none, which keeps the puppy from running.
  const GoalType goal = goals.IsTarget(counted) ? counted : GoalType::none;
  // A puppy that runs leaves as a copy of the drawing; one with no goal to run to goes with the stone.
  const bool puppyStays = holdsPuppy == 1 && goal == GoalType::none;
  if (skin) Skeleton().Play(puppyStays ? "spine_stone1_dog_to_0" : "spine_stone1_empty_to_0");
  // The collect is published whenever there is a puppy, even with no goal to run to.
  if (holdsPuppy == 1) {
    if (goal != GoalType::none) SendPuppy(selfPos, goal);
    PublishCollect(selfPos, CellType::stone);
  }
  RecordRemoval();
  AddScore(ScoreReason::Obstacle_Normal);
  DieAfterAnim(reason.reasonType, selfPos);
}

void Cell_stone::SendPuppy(GridPosition selfPos, GoalType goal) {
  const Ref<Node> place = GridAt(selfPos).transform;
  // The skin object ends with this method; the timer and tweens below hold only its node, so they
  // have to destroy that node themselves.
  const std::unique_ptr<SkeletonSkin> copy = SkeletonSkin::FromTemplate(kTemplate, place, kFlyingOrder);
  const Ref<Node> puppy = copy->transform;
  Util::SetLayer(*puppy, Layer::UI);
  copy->Play("spine_stone1_dog_to_0");

  // The node or the panel may be gone after the 0.3 s hop, so both are tested before use. Without
  // a panel the node is destroyed at once, as no flight will follow to do it.
  After(Managers::Level(), kPuppyHop, [puppy, goal] {
    const auto panel = Managers::goalManager->TopUI();
    if (!puppy) return;
    if (!panel) return puppy->Destroy();
    // Each call draws anew between 1.2 * 0.85 = 1.02 and 1.2 * 1.15 = 1.38, so the two control
    // points vary independently: kSwing, for one, moves x by about 4.28 to 5.80.
    const auto reach = [] { return kReach * Random::Cosmetic().Range(1 - kReachSpread, 1 + kReachSpread); };
    const Vec3 start = AtDepth(puppy->Position());
    const Path path = Path::Polyline(BezierCurveHelper::GetPathPoints(start, AtDepth(panel->GetTargetPosition(goal)),
                                                                      start + kDip * reach(), start + kSwing * reach(),
                                                                      kPathSegments));
    const float time = Tuning().goalsFlyTime;
    Tween::Scale(puppy, kArrivalScale, time);
    Tween::MoveAlong(puppy, path, time, Ease::InOutSine).OnComplete(*puppy, [puppy] { puppy->Destroy(); });
    // Fires 0.09 s before the flight ends, so the panel counts and sounds just ahead of the
    // puppy's arrival.
    After(*panel, time - kSoundLead, [panel, goal] {
      panel->Collect(goal);
      PlayAudio(AudioType::sound_match_collect);
    });
  });
}

void Cell_stone::ClickAnim() {
  if (!skin) return;
  // Ends a wobble still running, so that two tweens do not turn the same node.
  clickTween_.Kill();
  const float angle =
      Random::Cosmetic().Range(kLeastWobble, kMostWobble) * (Random::Cosmetic().Range(0, 2) == 0 ? -1 : 1);
  clickTween_ =
      Tween::Rotate(skin->transform, Vec3(0, 0, angle), Random::Cosmetic().Range(kShortestWobble, kLongestWobble))
          .SetEase(Tuning().shakeRotateClickObstacle)
          .OnComplete(Use(), [this] { skin->transform->SetLocalAngle(0); });
  EliminateManager::Instance().PlayClickSound(Type());
}

void Cell_stone::OnDespawn() {
  MiddleCell::OnDespawn();
  clickTween_.Kill();
  // The angle is reset here because a killed wobble does not get to its own reset, and a tilted
  // drawing would carry over to the next use.
  if (skin) skin->transform->SetLocalAngle(0);
}

}  // namespace Zorvik::Match3Core
