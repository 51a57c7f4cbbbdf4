/*
 * Sets off a butterfly piece alone, paired with another butterfly, or paired with a line or bomb.
 * Each trigger hits the grids around the piece, schedules its effects and starts one coroutine per
 * butterfly. That coroutine draws a target, reserves it, flies there and hands over to the landing
 * step, which sets off the load and then frees the target. The reservation is the state that
 * flights share through the prop manager, so choosing, reserving, hitting and releasing must keep
 * that order.
 */
#include "match3/props/butterfly/ButterflyProps.h"

#include "core/audio/AudioType.h"
#include "engine/base/Log.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/props/BlastShapes.h"
#include "match3/props/BombProps.h"
#include "match3/props/LineProps.h"
#include "match3/props/butterfly/ButterflyTargets.h"
#include "match3/props/butterfly/PlaneFlyComponent.h"
#include "match3/props/effects/DistortEffectManager.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/effects/GridShakeManager.h"
#include "match3/rules/goals/ScoreManager.h"
#include "match3/rules/matching/MatchManager.h"
#include "match3/rules/turn/LevelStateManager.h"

namespace Zorvik::Match3Core::ButterflyProps {
namespace {

using namespace CellActions;
using BlastShapes::Positions;

// Seconds for which the piece's own grid is given the prop_range lock; a pair holds it 0.1 s
// longer than a single butterfly.
constexpr float kSingleLockSeconds = 0.7f;
constexpr float kPairLockSeconds = 0.8f;
// Used for a single butterfly; a pair starts its die animation at once.
constexpr float kDieAnimDelay = 0.04f;
constexpr float kPairBoomScale = 0.75f;
constexpr int kDoubleButterflyCount = 3;

constexpr Ripple kSingleRipple{DistortType::Butterfly_Bomb, 0.1f, 0.6f};
constexpr Ripple kPairRipple{DistortType::Butterfly_Bomb_Double, 0.2f, 0.7f};
constexpr float kLandingRippleSeconds = 0.5f;

constexpr float kTakeOffAngle = 45;
// After the landing the picture goes first, and the trail fades behind it.
constexpr float kHideDelay = 0.1f;
constexpr float kTrailSeconds = 1;
constexpr float kMatchCheckDelay = 0.21f;
/// A target stays reserved this much longer than its load takes to go off.
constexpr float kReleaseMargin = 0.01f;

// The same name plays the effect and later returns it, so both calls must pass the same load. A
// load that is neither line nor bomb, such as none, gets the normal picture.
std::string_view EffectFor(CellType load) {
  if (IsLineTool(load)) return "E_Kite_Anim_line";
  return load == CellType::tool_bomb ? "E_Kite_Anim_bomb" : "E_Kite_Anim_normal";
}

// Both delays count from this call: the picture goes at 0.1 s and the effect is returned at 1.1 s.
// The lambdas hold copies of the references, because the calling coroutine may have ended by then.
void DelayDespawnEffectFly(const Ref<PlaneFlyComponent>& flyer, const Ref<EffectObject>& effect, CellType load) {
  Activation::Later(kHideDelay, [flyer] {
    if (flyer) flyer->HidePicture();
  });
  Activation::Later(kHideDelay + kTrailSeconds,
                    [effect, load] { EffectManager::Instance().DespawnEffect(EffectFor(load), effect); });
}

// Each kind of load has its own timing. Lines and bombs go off after a delay of their own, so the
// coroutine waits that long plus the margin before it frees the target; a plain hit is immediate
// and needs no wait.
Routine ButterflyArriveTarget(Activation landing, CellType load) {
  Grid& grid = GridAt(landing.pos);
  DistortEffectManager::Instance().PlayDistortEffect(landing.WorldPosition(), DistortType::Butterfly_ArriveTarget,
                                                     kLandingRippleSeconds);
  PlayAudio(AudioType::sound_tool_impact_butterfly);
  PlayEffect("effect_fly_bomb_end", landing.pos);
  if (landing.haveFootCloth) LayFootCloth(landing.pos);

  if (IsLineTool(load)) {
    LineProps::TriggerSingleLine(load, landing, true);
    AddScore(LineProps::ScoreOf(load));
    co_await Seconds(Tuning().LineStartBoomEffectThenTriggerDelay + kReleaseMargin);
  } else if (load == CellType::tool_bomb) {
    // The target's lock is set to none before the bomb starts on it; the line and plain branches
    // leave the lock as it is.
    grid.SetLockType(LockReasonType::none);
    BombProps::TriggerSingleBomb(landing, true);
    AddScore(ScoreReason::Trigger_Bomb);
    co_await Seconds(Tuning().BombTriggerCellsDelay + kReleaseMargin);
  } else {
    // An empty grid takes no hit, but the search for matches is still scheduled.
    if (grid.moveGrid) grid.BeTriggered(landing.Hit(EliminateReasonType::butterfly_end), true);
    Activation::Later(kMatchCheckDelay, &MatchManager::FindMatchOnFallDownComplete);
  }
  // Runs after the waits above; freed earlier, the grid could be drawn by another butterfly while
  // its load has yet to go off.
  Managers::propManager->Try2SetButterflyTarget(landing.pos, false);
}

// Takes the piece by value: a coroutine outlives its caller, so a reference would dangle after the
// first wait.
Routine Fly(Activation piece, CellType load) {
  // The target is fixed at take-off and is not drawn again if the board changes during the flight.
  // The landing inherits the piece's foot cloth, which is then laid at the target.
  const Activation landing{ButterflyTargets::GetTargetGridPosition(piece.pos), piece.haveFootCloth};
  // Drawing a target reserves nothing, so this has to follow directly; later draws pass over a
  // reserved grid.
  Managers::propManager->Try2SetButterflyTarget(landing.pos, true);
  const auto effect =
      EffectManager::Instance().PlayEffect(EffectFor(load), piece.WorldPosition(), false, Layer::Effect);
  const Ref<PlaneFlyComponent> flyer = effect ? effect->GetNode().Get<PlaneFlyComponent>() : nullptr;
  if (flyer) flyer->GetNode().SetRotation({0, 0, kTakeOffAngle});
  PlayAudio(AudioType::sound_tool_show_butterfly);

  co_await Seconds(Tuning().ButterflyTakeOffTimeDelay);
  if (Managers::stateManager->State == LevelState::End) co_return;
  PlayAudio(AudioType::sound_tool_fly_butterfly);
  // The hit arrives even when there is nothing to be seen.
  const Tween flight = flyer ? flyer->FlySmooth(piece.pos, landing.pos) : Tween();
  co_await flight;

  // This only schedules the clean-up, so the fading trail does not hold up the hit.
  DelayDespawnEffectFly(flyer, effect, load);
  co_await ButterflyArriveTarget(landing, load);
}

// Without a load the butterfly gets the normal picture and makes a plain hit where it lands.
void TakeOffAButterfly(const Activation& piece, CellType load = CellType::none) {
  Managers::propManager->Fire(Fly(piece, load));
}

// A single butterfly calls this 0.04 s after its trigger, when the grid may have lost its piece; a
// missing moveGrid or middle cell is logged and the animation skipped.
void PlayDieAnim(const Activation& piece) {
  const Grid& grid = GridAt(piece.pos);
  if (!grid.moveGrid) return Log::Warning("{0} 的 moveGrid is null", piece.pos);
  const Ref<MiddleCell> cell = grid.GetMiddleCell();
  if (!cell) return Log::Warning("{0} 的 middleCell is null", piece.pos);
  cell->DieAnim(EliminateReasonType::butterfly, piece.dieAction);
}

// Returns the grids that the blast reports. The double butterfly passes them on to its shake; the
// other triggers ignore them.
Positions HitNeighbours(const Activation& piece, Positions area, float lockSeconds) {
  GridAt(piece.pos).SetLockTypeNone(LockReasonType::prop_range, lockSeconds);
  return piece.Blast(std::move(area), EliminateReasonType::butterfly, Tuning().ButterflyTriggerCellsDelay);
}

void ShakeNeighbours(GridPosition pos, float delay) {
  Activation::Later(delay, [pos] { Managers::gridShakeManager->StartButterflyShake(pos); });
}

// The part that both pairings share. The die animation starts now, the boom and ripple after the
// tuning delay, and the ripple plays even if the boom effect could not be made.
Positions BurstPair(const Activation& piece, Positions area) {
  PlayDieAnim(piece);
  Activation::Later(Tuning().ButterflyStartBoomEffectDelay, [piece] {
    const Ref<EffectObject> boom = piece.PlayEffect("effect_bomb_1");
    // The scale follows the board's: with a board ratio of 0.8 the boom is shown at 0.75 * 0.8 =
    // 0.6.
    if (boom) boom->GetNode().SetLocalScale(kPairBoomScale * Managers::board->AdjustBoardRatio());
    piece.PlayRipple(kPairRipple);
  });
  return HitNeighbours(piece, std::move(area), kPairLockSeconds);
}

}  // namespace

// Reports the collected butterfly to the goals itself, which the two pair triggers below do not
// do.
void TriggerButterfly(const Activation& piece) {
  PublishCollect(piece.pos, GoalType::tool_butterfly);
  HitNeighbours(piece, BlastShapes::GetButterflyTrriggerPositions(piece.pos), kSingleLockSeconds);
  Activation::Later(kDieAnimDelay, [piece] { PlayDieAnim(piece); });
  Activation::Later(Tuning().ButterflyStartBoomEffectDelay, [piece] {
    piece.PlayEffect("effect_fly_bomb");
    piece.PlayRipple(kSingleRipple);
  });
  ShakeNeighbours(piece.pos, Tuning().ButterflyStartBoomShakeDelay);
  TakeOffAButterfly(piece);
}

// The blast comes first because the later shake needs the grids it returned; position and range
// are copied into the lambda for that reason.
void TriggerDoubleButterfly(const Activation& piece) {
  const Positions range = BurstPair(piece, BlastShapes::GetFirstRing(piece.pos));
  Activation::Later(Tuning().ButterflyStartBoomEffectDelay,
                    [pos = piece.pos, range] { Managers::gridShakeManager->StartDoubleButterflyShake(pos, range); });
  // With three take-offs, Trigger_Butterfly is added for i = 1 and i = 2, so twice.
  for (int i = 0; i < kDoubleButterflyCount; ++i) {
    TakeOffAButterfly(piece);
    // The first was scored when the piece was hit.
    if (i > 0) AddScore(ScoreReason::Trigger_Butterfly);
  }
}

// Adds no score here: the line or bomb is scored when its butterfly lands. The shake uses the
// boom's delay, so both come at the same moment.
void TriggerButterflyWithPropNotButterflyAndSame(const Activation& piece, CellType load) {
  BurstPair(piece, BlastShapes::GetButterflyTrriggerPositions(piece.pos));
  ShakeNeighbours(piece.pos, Tuning().ButterflyStartBoomEffectDelay);
  TakeOffAButterfly(piece, load);
  TakeOffAButterfly(piece);
}

}  // namespace Zorvik::Match3Core::ButterflyProps
