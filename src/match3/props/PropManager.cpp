/*
 * Decides what a special piece does when it is hit. The line, bomb and butterfly triggers first
 * lock and record the piece through Activate, then read the reason to fire it alone, as a pair, or
 * not at all; SameTrigger leaves all of this to SameColorProps. The effects hand their timed steps
 * back to Fire, and IsFiring reports whether any of them is still running or a butterfly still
 * holds a target.
 */
#include "match3/props/PropManager.h"

#include <algorithm>

#include "core/audio/AudioType.h"
#include "engine/base/Log.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellActions.h"
#include "match3/props/BombProps.h"
#include "match3/props/LineProps.h"
#include "match3/props/butterfly/ButterflyProps.h"
#include "match3/rules/goals/ScoreManager.h"

namespace Zorvik::Match3Core {
namespace {

using namespace CellActions;

// The triggers test this before they act on a pair, so a reason that passes here is not treated as
// one.
bool FiresAlone(const EliminateReason& reason) {
  using enum EliminateReasonType;
  const EliminateReasonType type = reason.reasonType;
  return reason.IsPropHit() || type == swap_or_double_click || type == same || type == victory_reward;
}

// For such a reason, `cellType` is the kind of the partner.
bool IsPair(const EliminateReason& reason) {
  return reason.reasonType == EliminateReasonType::prop_with_prop_swap;
}

/// A piece that then does not fire stays where it is, until its grid releases itself.
Activation Activate(RecorderType kind, const EliminateReason& reason, GridPosition pos,
                    PropManager::DieAction dieAction) {
  // Comes before the reason is judged, so even a hit that fires nothing locks the grid and is
  // recorded.
  GridAt(pos).SetLockType(LockReasonType::prop_range);
  Activation::Record(kind);
  return {pos, reason.haveFootCloth, std::move(dieAction)};
}

void TriggerLine(CellType kind, const EliminateReason& reason, GridPosition pos, PropManager::DieAction dieAction) {
  const Activation line = Activate(RecorderType::Activate_line, reason, pos, std::move(dieAction));
  // Scored whether or not the piece goes on to fire.
  AddScore(LineProps::ScoreOf(kind));
  if (FiresAlone(reason)) {
    Activation::MarkFiring(pos);
    // TriggerSingleLine does not remove the piece, so it is done here; TriggerDoubleLine does it
    // for itself.
    line.RemoveAfterDieAnim(EliminateReasonType::line);
    // A line set off by a `bomb` hit makes no sound of its own, and one set off by `full_bomb`
    // does not shake the camera.
    if (reason.reasonType != EliminateReasonType::bomb) PlayAudio(AudioType::sound_tool_line);
    LineProps::TriggerSingleLine(kind, line, reason.reasonType != EliminateReasonType::full_bomb);
  } else if (IsPair(reason) && IsLineTool(reason.cellType)) {
    Activation::MarkFiring(pos);
    LineProps::TriggerDoubleLine(line);
  } else if (IsPair(reason)) {
    // When a line is swapped with a bomb or a butterfly, the other piece must be the survivor, as
    // only its trigger handles the mix.
    Log::Error("参数错误！ {}", reason.cellType);
  }
}

}  // namespace

void PropManager::Tool_RowTrigger(EliminateReason reason, GridPosition selfPos, DieAction dieAction) {
  TriggerLine(CellType::tool_row, reason, selfPos, std::move(dieAction));
}

void PropManager::Tool_ColTrigger(EliminateReason reason, GridPosition selfPos, DieAction dieAction) {
  TriggerLine(CellType::tool_col, reason, selfPos, std::move(dieAction));
}

void PropManager::BombBeTrigger(EliminateReason reason, GridPosition selfPos, DieAction dieAction) {
  const Activation bomb = Activate(RecorderType::Activate_bomb, reason, selfPos, std::move(dieAction));
  // Points from the survivor to its partner, so a partner right above or below makes the swap
  // vertical. It matters only for pairs.
  const GridPosition swap = reason.secondaryPosition - selfPos;
  const bool isVertical = swap == GridPosition::up || swap == GridPosition::down;
  if (FiresAlone(reason)) {
    BombProps::TriggerSingleBomb(bomb, reason.reasonType != EliminateReasonType::full_bomb);
  } else if (IsPair(reason) && IsLineTool(reason.cellType)) {
    BombProps::TriggerBombLine(bomb, isVertical);
  } else if (IsPair(reason) && reason.cellType == CellType::tool_bomb) {
    BombProps::TriggerDoubleBomb(bomb, isVertical);
  } else {
    if (IsPair(reason)) Log::Info("Error  参数错误！ {}", reason.cellType);
    // Leaves before MarkFiring, which is only for a piece that has fired.
    return;
  }
  Activation::MarkFiring(selfPos);
}

void PropManager::ButterflyTrigger(EliminateReason reason, GridPosition selfPos, DieAction dieAction) {
  const Activation butterfly = Activate(RecorderType::Activate_butterfly, reason, selfPos, std::move(dieAction));
  // `none` unless this is a pair, so that the `cellType` of some other hit cannot be taken for a
  // partner.
  const CellType partner = IsPair(reason) ? reason.cellType : CellType::none;
  AddScore(ScoreReason::Trigger_Butterfly);
  if (FiresAlone(reason)) {
    ButterflyProps::TriggerButterfly(butterfly);
  } else if (IsLineTool(partner) || partner == CellType::tool_bomb) {
    ButterflyProps::TriggerButterflyWithPropNotButterflyAndSame(butterfly, partner);
  } else if (partner == CellType::tool_butterfly) {
    ButterflyProps::TriggerDoubleButterfly(butterfly);
  } else {
    return;
  }
  Activation::MarkFiring(selfPos);
}

void PropManager::SameTrigger(EliminateReason reason, GridPosition selfPos, DieAction dieAction) {
  same_.SameTrigger(reason, selfPos, std::move(dieAction));
}

void PropManager::Fire(Routine steps) {
  const RoutineHandle handle = StartRoutine(Managers::Level(), std::move(steps));
  // Finished handles are dropped whenever a new one comes, which keeps the list from growing
  // through the level.
  std::erase_if(firing_, [](const RoutineHandle& earlier) { return earlier.IsDone(); });
  firing_.push_back(handle);
}

// A reserved target counts as firing, so each reservation must be released or the turn stays open.
bool PropManager::IsFiring() const {
  return HasSelectedByButterfly() || std::ranges::any_of(firing_, &RoutineHandle::IsRunning);
}

bool PropManager::Try2SetButterflyTarget(GridPosition target, bool isSelected) {
  // The set holds a target once. A second butterfly that asks for the same grid gets false, and so
  // does a release of a grid that was not reserved.
  return isSelected ? selectedByButterfly_.insert(target).second : selectedByButterfly_.erase(target) > 0;
}

}  // namespace Zorvik::Match3Core
