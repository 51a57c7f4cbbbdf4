/*
 * Fires the same-colour piece: it picks and locks the targets, sends rays at them in pairs, and
 * then removes them together or turns each into a special piece that fires by itself. SameTrigger
 * sorts out the kind of activation, and FireRays starts the charge, the launches and the
 * completion side by side. These do not wait for each other; they agree only because they use the
 * same volley times. A count of running activations keeps the board from falling, so each Begin
 * needs exactly one Finish.
 */
#include "match3/props/same/SameColorProps.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/audio/AudioType.h"
#include "core/util/Collections.h"
#include "engine/scene/Time.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/props/Activation.h"
#include "match3/props/PropManager.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/effects/GridHighLightPool.h"
#include "match3/props/same/SameEffects.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/goals/ScoreManager.h"
#include "match3/rules/matching/MatchManager.h"

namespace Zorvik::Match3Core {
namespace {

using namespace CellActions;

/// The pause between two pairs of rays, as a share of a ray's flight.
constexpr float kTrailIntervalRatio = 0.8f;
/// The most pairs that a volley on a full board of nine by nine can hold. A larger board's volley leaves its rays
/// closer together, so that it takes no longer than that one, which the grids' locks allow for.
constexpr int kMostUsualPairs = 41;
constexpr float kChargeLingerSeconds = 0.1f;
// From a ray's landing until its new special piece stands there, and from then until that fires.
constexpr float kConversionSeconds = 1.4f;
constexpr float kConvertedFuseSeconds = 0.1f;
/// What the frames may add to the waits of a volley's last ray before its target is done with.
constexpr float kFrameLeewaySeconds = 0.25f;

// For a reason that is not listed, and that is not a pair, SameTrigger returns before it locks or
// scores anything, and the piece stays.
bool FiresAlone(EliminateReasonType type) {
  using enum EliminateReasonType;
  return type == swap_or_double_click || type == line || type == bomb || type == butterfly || type == butterfly_end ||
         type == magic_hammer || type == victory_reward;
}

/// Equally distant ones come in random order.
void SortFarthestFirst(GridPosition from, std::vector<GridPosition>& targets) {
  // The stable sort keeps the shuffled order among equals. Distance is rows plus columns: seen
  // from row 4, column 4, a target at row 0, column 1 counts 7 and goes before one at row 4,
  // column 6, which counts 2.
  Shuffle(targets);
  std::ranges::stable_sort(targets, std::greater(), [from](GridPosition pos) {
    return std::abs(pos.row - from.row) + std::abs(pos.column - from.column);
  });
}

}  // namespace

void SameColorProps::SameTrigger(EliminateReason reason, GridPosition selfPos, std::function<void()> dieAction) {
  Activation::Record(RecorderType::Activate_same);

  const CellType partner = reason.cellType;
  const bool isPair = reason.reasonType == EliminateReasonType::prop_with_prop_swap && IsTool(partner);
  if (!isPair && !FiresAlone(reason.reasonType)) return;
  Activation::MarkFiring(selfPos);
  AddScore(isPair ? ScoreReason::Same_Prop : ScoreReason::Same_Normal);
  // This stands before the branches because the rays and the double piece both end in Finish.
  Begin(selfPos);

  if (!isPair) return FireRays(reason, selfPos, CellType::none, std::move(dieAction));
  // The double piece gets no `dieAction`, as it takes the surviving piece off the board itself.
  if (partner == CellType::tool_same) return TriggerDoubleSame(selfPos, reason.secondaryPosition, reason.haveFootCloth);
  if (IsLineTool(partner)) PublishCollect(selfPos, GoalType::tool_same_line);
  if (partner == CellType::tool_bomb) PublishCollect(selfPos, GoalType::tool_same_bomb);
  FireRays(reason, selfPos, partner, std::move(dieAction));
}

SameColorProps::Positions SameColorProps::GetRainbowTriggerPositions(ColorType color) {
  std::array<Positions, kColorCount> byColor;
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    if (grid->IsBusy() || !grid->CanSelectBySame() || !IsColor(grid->GetColorType())) continue;
    byColor[ToInt(grid->GetColorType())].push_back(grid->gridPosition);
  }
  // max_element returns the first of equals: with counts of 5, 7 and 7 the second colour wins. If
  // no piece qualifies, the list is empty.
  return IsColor(color) ? byColor[ToInt(color)] : *std::ranges::max_element(byColor, {}, &Positions::size);
}

void SameColorProps::Begin(GridPosition selfPos) {
  if (Managers::fallManager->AllowFallDown()) Managers::fallManager->SetFallable(false);
  ++currentHaveSameCount_;
  GridAt(selfPos).SetLockType(LockReasonType::prop_range);
}

void SameColorProps::Finish() {
  // With two activations running, the first to end lowers the count to 1 and leaves here; the
  // second clears the locks and lets the pieces fall.
  if (--currentHaveSameCount_ > 0) return;
  // A target that has withstood its hit need not wait for the grid's own release.
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    if (grid->GetLockType() == LockReasonType::selecting_same) grid->SetLockType(LockReasonType::none);
  }
  Managers::fallManager->SetFallable(true);
}

float SameColorProps::Volley::TrailInterval() const {
  const float usual = Tuning().SamePerRayMaxDuration * kTrailIntervalRatio;
  // An odd target makes a pair of its own: 7 targets count as 4 pairs.
  const auto pairs = static_cast<int>((targets.size() + 1) / 2);
  if (pairs <= 1) return usual;
  // 41 pairs have 40 gaps between them. If the usual gap were 0.4 seconds, the spread would be 16
  // seconds, and 81 pairs would have to launch 0.2 seconds apart.
  float spread = usual * static_cast<float>(kMostUsualPairs - 1);
  if (becomes != CellType::none) {
    // A converted target fires well after its ray has landed, and its grid's lock must hold until then.
    const float lastLanding =
        Grid::kLockSafetySeconds - kConversionSeconds - kConvertedFuseSeconds - kFrameLeewaySeconds;
    // The lock time less 1.4, 0.1 and 0.25 seconds is the latest landing. Less the start delay and
    // one flight, it is the latest launch.
    spread = std::min(spread, lastLanding - Tuning().SameStartRayDelay - Tuning().SamePerRayMaxDuration);
  }
  return std::min(usual, spread / static_cast<float>(pairs - 1));
}

float SameColorProps::Volley::CompleteTime() const {
  const auto pairs = static_cast<float>((targets.size() + 1) / 2);
  // The last pair starts one gap fewer than there are pairs: 7 targets make 4 pairs and 3 gaps.
  return Tuning().SameStartRayDelay + Tuning().SamePerRayInScreenDuration + Tuning().SamePerRayMaxDuration +
         (pairs - 1) * TrailInterval();
}

void SameColorProps::FireRays(const EliminateReason& reason, GridPosition selfPos, CellType becomes,
                              std::function<void()> dieAction) {
  const Volley volley{selfPos, GetRainbowTriggerPositions(reason.color), becomes, reason.color, reason.haveFootCloth};
  // All targets are locked before the first ray leaves. A landing ray later takes this lock as
  // proof that nobody else has claimed its target.
  for (const GridPosition target : volley.targets) GridAt(target).SetLockType(LockReasonType::selecting_same);

  // The grid is freed last, once its bottom cell has been hit and the piece has gone.
  MiddleCellAt(selfPos)->DieAnim(EliminateReasonType::same, [selfPos, dieAction = std::move(dieAction)] {
    Managers::propManager->TriggerBottomCell(selfPos);
    if (dieAction) dieAction();
    GridAt(selfPos).SetLockType(LockReasonType::none);
  });
  PlayAudio(AudioType::sound_tool_same);
  StartRoutine(*this, Charge(selfPos, volley.CompleteTime()));
  StartRoutine(*this, DelayTrail(volley));
  // The rays do not report back, so CompleteTime has to cover the last launch and its flight.
  After(*this, volley.CompleteTime(), [this, volley] { Complete(volley); });
}

Routine SameColorProps::Charge(GridPosition pos, float completeTime) {
  // Held across the waits, so that the end of the routine can tell whether this piece is still in
  // play. By then its grid may be empty or hold another.
  const Owner piece = MiddleCellAt(pos)->Use();
  co_await Seconds(Tuning().SameEffectDelay);
  const Ref<EffectObject> charge =
      EffectManager::Instance().PlayEffect("effect_same_bomb", GridAt(pos).transform, Layer::Effect);
  // This wait follows the first one, so the charge goes SameEffectDelay plus 0.1 seconds after the
  // completion.
  co_await Seconds(completeTime + kChargeLingerSeconds);
  SameEffects::Return(charge);
  PlayEffect("effect_same_bomb_2", pos);
  // After a short volley it bursts some time before it leaves its grid.
  if (piece.IsAlive()) GridAt(pos).moveGrid->transform->SetLocalScale(0);
}

Routine SameColorProps::DelayTrail(Volley volley) {
  // Each pair is timed from the hit, so that slow frames never make the rays late for the completion.
  double launchTime = Time::Now() + Tuning().SameStartRayDelay;
  SortFarthestFirst(volley.from, volley.targets);
  std::size_t left = volley.targets.size();
  for (const GridPosition target : volley.targets) {
    while (Time::Now() < launchTime) co_await NextFrame{};
    // This ends the launches only; the timer for the completion was started separately and still
    // runs.
    if (EliminateManager::Instance().LockBoard()) co_return;
    SameEffects::LaunchRay(volley.from, target, volley.color);
    StartRoutine(*this, OnRainbowTrailTarget(target, volley.becomes, volley.Hit()));
    // With an odd number the first ray flies alone: of 7 targets 6 are left after it, so the time
    // moves on, and then after every second ray. That gives the 4 groups that CompleteTime counts.
    if (--left % 2 == 0) launchTime += volley.TrailInterval();
  }
}

Routine SameColorProps::OnRainbowTrailTarget(GridPosition target, CellType becomes, EliminateReason hit) {
  co_await Seconds(Tuning().SamePerRayMaxDuration);
  if (EliminateManager::Instance().LockBoard()) co_return;
  // Only a converting ray lays the cloth as it lands. An ordinary volley hands it over with the
  // hit in Complete.
  if (becomes != CellType::none && hit.haveFootCloth) LayFootCloth(target);

  Grid& grid = GridAt(target);
  // An obstacle on top takes the ray's hit, and the piece beneath is neither marked nor converted.
  if (grid.HasTopObstacle()) {
    grid.BeTriggered({.reasonType = EliminateReasonType::same}, true);
  } else if (!grid.GetMiddleCell() || grid.GetLockType() != LockReasonType::selecting_same) {
    // A booster got there first.
  } else if (becomes == CellType::none) {
    Mark(target);
  } else {
    co_await Convert(target, becomes, hit);
  }
}

void SameColorProps::Mark(GridPosition target) {
  // The capture calls MarkPiece at once, so the mark shows on landing, while the body waits for
  // the signal.
  sameComplete_.Add(*this, [target, mark = SameEffects::MarkPiece(target)] {
    GridHighLightPool::Instance().SpawnAndShow(target);
    SameEffects::Return(mark);
  });
}

Routine SameColorProps::Convert(GridPosition target, CellType becomes, EliminateReason hit) {
  Grid& grid = GridAt(target);
  PlayEffect("effect_same_bomb_glow", target);
  // Each target draws its own direction; that of the partner is not kept.
  if (IsLineTool(becomes)) becomes = Util::GetRandomInt(0, 2) == 1 ? CellType::tool_col : CellType::tool_row;
  // The old piece goes first, and only the mark fills its place for 1.4 seconds. The new piece
  // fires 0.1 seconds after it appears, so 1.5 seconds after the landing.
  MatchManager::DespawnCell(grid);
  const Ref<EffectObject> mark = SameEffects::MarkNewProp(target, becomes);
  co_await Seconds(kConversionSeconds);

  SameEffects::Return(mark);
  MatchManager::CreatePropCell(grid, becomes, false);
  co_await Seconds(kConvertedFuseSeconds);
  grid.BeTriggered(hit, true);
}

void SameColorProps::Complete(const Volley& volley) {
  PropManager& props = *Managers::propManager;
  if (GridAt(volley.from).GetCell(CellType::jelly)) props.TriggerBottomCell(volley.from);
  const EliminateReason around{
      .reasonType = EliminateReasonType::color_around, .color = ColorType::color0, .cellType = CellType::tool_col};
  props.TriggerAroundCells(volley.from, around, EliminateReasonType::same);

  // Converted targets are left out, because Convert fires each of them itself.
  if (volley.becomes == CellType::none) {
    props.TriggerRangeGrids(volley.targets, volley.Hit());
    for (const GridPosition target : volley.targets) {
      const Vec3 position = GridAt(target).transform->Position();
      EffectManager::Instance().PlayEffect("effect_same_end_bomb", position, true, Layer::Effect);
    }
  }
  sameComplete_.Emit();
  // A callback left in the signal would return its mark a second time at the next completion.
  sameComplete_.Clear();
  // Falling stays off for this delay too, as Finish is what allows it again.
  After(*this, Tuning().SameEndFallDelay, [this] { Finish(); });
}

}  // namespace Zorvik::Match3Core
