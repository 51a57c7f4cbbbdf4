/*
 * Carries the behaviour that cells share: making a skin, animating it, and leaving the board. A
 * deadly hit runs through DieAfterAnim, which locks the grid, plays the animation and starts a
 * timer; when that fires, the grid is unlocked and Die is called. Die typically ends in
 * LeaveBoard, which empties the grid's moving layer first and then returns the cell to the pool.
 * On the way into the pool OnDespawn also sends back the label and the stacked children, so
 * children meant to be revealed must be taken out beforehand.
 */
#include "match3/cells/Cell.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "level/EliminateManager.h"
#include "match3/board/Grid.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/skins/SpriteSkin.h"
#include "match3/props/effects/GridHighLightPool.h"

namespace Zorvik::Match3Core {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.2f;
// Longer than a pulse, which is two loops of 0.2 seconds, so a tapped piece stays in front until
// it has sunk back.
constexpr float kRaisedSeconds = 0.8f;

bool IsOneOf(EliminateReasonType type, std::initializer_list<EliminateReasonType> types) {
  return std::ranges::find(types, type) != types.end();
}

float DieTime(bool byProp) {
  return byProp ? Tuning().NormalCellByPropDieTime : Tuning().NormalCellDieTime;
}

}  // namespace

void BaseCell::SetInBoard(const Ref<Node>& parent) {
  MakeSpriteSkin(parent, true);
}

// A skin that exists is only moved to the new parent; `haveAnim` and the order layer count only
// when one is made.
void BaseCell::MakeSpriteSkin(const Ref<Node>& parent, bool haveAnim) {
  if (skin) {
    skin->SetTransformParent(parent);
  } else {
    skin = std::make_unique<SpriteSkin>(parent, haveAnim, info.ScreenOrderLayer);
  }
}

void BaseCell::InitSkin(CellType type, ColorType color, int hp) {
  if (skin) skin->SetSkin(type, color, hp);
}

// Callbacks tied to this use and to the cell itself end before the skin is disposed, so none of
// them can reach it afterwards.
void BaseCell::Dispose() {
  use_.Reset();
  End();
  // The skin's memory stays, for a handler that ends the level in the middle of a hit.
  if (skin) skin->Dispose();
}

float BaseCell::GetDieTime(LockReasonType reason) {
  return DieTime(reason == LockReasonType::prop_range || reason == LockReasonType::full_bomb);
}

float BaseCell::GetDieTime(EliminateReasonType reason) {
  using enum EliminateReasonType;
  return DieTime(IsOneOf(reason, {line, bomb, same, butterfly, pie, full_bomb, magic_hammer, magic_bomb}));
}

void MiddleCell::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  // The label is detached before it is hit, so a hit that comes back here while it reacts finds
  // none.
  if (CollectCell* label = std::exchange(collectCell, nullptr)) label->BeTriggered(reason, selfPos);
}

bool MiddleCell::Pulse(std::function<void()> onComplete) {
  if (!skin || !skin->transform || Tween::IsTweening(skin->transform)) return false;
  // It ends where it starts, which must not be the middle of a landing's squash.
  if (skin->anim) skin->anim->Stop();
  const Tween pulse = Tween::Scale(skin->transform, kPulseScale, kPulseSeconds).SetLoops(2, LoopType::Yoyo);
  // Tied to the current use: a cell that returns to its pool in mid-pulse does not call back.
  if (onComplete) pulse.OnComplete(Use(), std::move(onComplete));
  return true;
}

void MiddleCell::ClickAnim() {
  if (!Pulse()) return;
  skin->AddOrder(1);
  // One step is taken back rather than the order being reset, because taps may overlap. With layer
  // 5, taps at 0 and 0.5 seconds raise it to 7, and it drops to 6 at 0.8 and to 5 at 1.3. The
  // maximum keeps it from sinking below its layer if something has reset the order meanwhile.
  After(Use(), kRaisedSeconds, [this] { skin->SetOrder(std::max(skin->Order() - 1, info.ScreenOrderLayer)); });
  EliminateManager::Instance().PlayClickSound(Type());
}

void MiddleCell::IdleAnim() {
  if (skin) skin->PlayClip("DropPieceIdle");
}

void MiddleCell::FallStopAnim() {
  if (skin) skin->PlayClip("DropFallStop");
}

void MiddleCell::DieAnim(EliminateReasonType type, std::function<void()> onComplete) {
  if (skin && skin->transform) {
    // A pulse still running would go on changing the scale under the removal clip.
    Tween::KillAll(skin->transform);
    skin->PlayClip("anim_remove_cell");
  }
  WaitForDeath(type, std::move(onComplete));
}

void MiddleCell::WaitForDeath(EliminateReasonType type, std::function<void()> onComplete) {
  // Owned by the cell and not by its use, so it fires even after a return to the pool. Callers
  // that touch the cell must check the use themselves, as DieAfterAnim does.
  if (onComplete) After(*this, GetDieTime(type), std::move(onComplete));
  ShowDieHighlight(type);
}

void MiddleCell::ShowDieHighlight(EliminateReasonType type) const {
  using enum EliminateReasonType;
  if (IsOneOf(type,
              {color_combine_match, color_combine_match_comboPos, line, bomb, butterfly, butterfly_end, magic_bomb})) {
    GridHighLightPool::Instance().SpawnAndShow(gridPos);
  }
}

void MiddleCell::DieAfterAnim(EliminateReasonType type, GridPosition selfPos) {
  // The cell must stay where it dies: a release that an earlier hit asked for must not let it fall meanwhile.
  CellActions::GridAt(selfPos).SetLockTypeHeld(LockReasonType::eliminating);
  DieAnim(type, [this, use = Use(), selfPos] {
    // The same object may already serve as another cell by now, and Die would remove that one.
    if (!use.IsAlive()) return;
    // Unlocking comes before Die, which may reveal a child and set a lock for it that a later
    // unlock would wipe out.
    CellActions::GridAt(selfPos).SetLockType(LockReasonType::none);
    Die(selfPos);
  });
}

CellQueue MiddleCell::TakeChildren() {
  return std::exchange(childrenMiddleCells, {});
}

void MiddleCell::SetChildrenMiddleCells(CellQueue children) {
  // The new queue is in place before the old children go. The two must not share a cell, or it
  // would be listed here while lying in its pool.
  for (MiddleCell* child : std::exchange(childrenMiddleCells, std::move(children))) {
    CellObjectPool::Instance().DespawnCell(child);
  }
}

void MiddleCell::OnDespawn() {
  CellObjectPool::Instance().DespawnCell(std::exchange(collectCell, nullptr));
  SetChildrenMiddleCells({});
}

bool MiddleCell::LeaveBoard(GridPosition selfPos) {
  const bool isHeld = CellActions::MiddleCellAt(selfPos) == this;
  // The grid must let go first, because the pool refuses a cell that a grid still holds.
  if (isHeld) CellActions::GridAt(selfPos).DespawnMoveGrid();
  CellObjectPool::Instance().DespawnCell(this);
  return isHeld;
}

void MiddleCell::LeaveAndRevealChild(GridPosition selfPos) {
  // Children whose place has been taken by another cell return to the pool with this one.
  CellQueue children = CellActions::MiddleCellAt(selfPos) == this ? TakeChildren() : CellQueue();
  if (LeaveBoard(selfPos)) CellActions::RevealChild(selfPos, std::move(children));
}

void MiddleCell::LeaveAndRevealNotedChild(GridPosition selfPos) {
  if (!childrenMiddleCells.empty()) Log::Info("进入have逻辑");
  LeaveAndRevealChild(selfPos);
}

}  // namespace Zorvik::Match3Core
