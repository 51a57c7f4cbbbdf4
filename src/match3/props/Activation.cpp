/*
 * Holds the steps that a special piece goes through when it fires. `Blast` locks the grids at once
 * and leaves the hits to a routine that waits out the delay, while `Remove` ends the piece and
 * unlocks its own grid. The closures and the routine carry copies, so an `Activation` need not
 * outlive the call.
 */
#include "match3/props/Activation.h"

#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/pieces/ToolCell.h"
#include "match3/props/effects/DistortEffectManager.h"
#include "match3/props/effects/EffectManager.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik::Match3Core {
namespace {

using CellActions::GridAt;
using CellActions::MiddleCellAt;
using Positions = PropManager::Positions;

// The lists come by value because the routine runs on after `Blast` has returned.
Routine HitAfter(float delay, GridPosition centre, Positions area, Positions range, EliminateReason hit) {
  co_await Seconds(delay);
  PropManager& props = *Managers::propManager;
  props.TrySpreadFootclothRange(hit.haveFootCloth, area);
  props.TriggerRangeGrids(centre, range, hit);
  props.TriggerBottomCell(centre);
}

}  // namespace

void Activation::Record(RecorderType kind) {
  RecorderManager::Instance().Record(kind, 1, false);
  RecorderManager::Instance().Record(RecorderType::Activate_tools, 1, false);
}

void Activation::MarkFiring(GridPosition pos) {
  // The cast gives null for an empty place or another kind of cell, which is then left alone.
  if (auto* piece = dynamic_cast<ToolCell*>(MiddleCellAt(pos))) piece->BeginFiring();
}

void Activation::Later(float seconds, std::function<void()> action) {
  After(Managers::Level(), seconds, std::move(action));
}

Vec3 Activation::WorldPosition() const {
  return GridAt(pos).transform->Position();
}

Ref<EffectObject> Activation::PlayEffect(std::string_view name) const {
  return EffectManager::Instance().PlayEffect(name, GridAt(pos).transform, Layer::Default);
}

void Activation::PlayRipple(Ripple ripple) const {
  // The position is read now, not after the delay.
  Later(ripple.delay, [position = WorldPosition(), ripple] {
    DistortEffectManager::Instance().PlayDistortEffect(position, ripple.type, ripple.seconds);
  });
}

// Needs a `dieAction`; `TriggerSingleBomb` checks for one before it plans this.
void Activation::Remove() const {
  dieAction();
  GridAt(pos).SetLockType(LockReasonType::none);
}

void Activation::RemoveAfterDieAnim(EliminateReasonType type) const {
  MiddleCellAt(pos)->DieAnim(type, [*this] { Remove(); });
}

Positions Activation::Blast(Positions area, EliminateReasonType type, float delay) const {
  // A copy, because foot cloth takes the whole `area` while the hits use `range`.
  Positions range = area;
  Managers::propManager->LockRangeGrids(range, LockReasonType::prop_range);
  Managers::propManager->Fire(HitAfter(delay, pos, std::move(area), range, Hit(type)));
  return range;
}

}  // namespace Zorvik::Match3Core
