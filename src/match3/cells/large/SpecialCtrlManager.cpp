/*
 * Holds the level's large controllers and runs their steps when a turn ends. The event for a
 * finished fall leads to CheckTurnEndDo, which starts the pass at once if the board stands, or
 * else waits for it frame by frame; using a step cancels that wait. Conveyor roads live in a list
 * of their own and report back through CheckConveyorComplete, which opens the board again after
 * the last of them.
 */
#include "match3/cells/large/SpecialCtrlManager.h"

#include <algorithm>

#include "core/ConstDefine.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/Grid.h"
#include "match3/cells/areas/ChocolateCtrl.h"
#include "match3/cells/areas/FootClothCtrl.h"
#include "match3/cells/areas/JellyCtrl.h"
#include "match3/cells/areas/OilCtrl.h"
#include "match3/cells/large/ConveyorCtrl.h"
#include "match3/cells/large/MushroomCtrl.h"
#include "match3/cells/large/PortalCtrl.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/matching/MatchManager.h"

namespace Zorvik::Match3Core {

SpecialCtrlManager::SpecialCtrlManager() {
  Bus::Subscribe(Managers::Level(), ConstDefine::Event_UseStep, [this] { CancelWaitForStandRoutine(); });
  Managers::DisposeAction().Add(*this, [this] { Dispose(); });
  Bus::Subscribe(Managers::Level(), ConstDefine::Event_OnAllFallDownComplete, [this] { CheckTurnEndDo(); });
}

template <class T>
T& SpecialCtrlManager::Sole(Ref<T>& slot) {
  // Create also registers the controller, so merely asking for one of these kinds adds it to the
  // turn's pass.
  if (!slot) slot = &Create<T>();
  return *slot;
}

BaseLargeCellCtrl& SpecialCtrlManager::Mushrooms() {
  return Sole(mushroomCtrl_);
}

ChocolateCtrl& SpecialCtrlManager::chocolateCtrl() {
  return Sole(chocolateCtrl_);
}

FootClothCtrl& SpecialCtrlManager::footClothCtrl() {
  return Sole(footClothCtrl_);
}

JellyCtrl& SpecialCtrlManager::jellyCtrl() {
  return Sole(jellyCtrl_);
}

OilCtrl& SpecialCtrlManager::oilCtrl() {
  return Sole(oilCtrl_);
}

PortalCtrl& SpecialCtrlManager::portalCtrl() {
  return Sole(portalCtrl_);
}

void SpecialCtrlManager::AddDynamicCtrl(BaseLargeCellCtrl& bc) {
  // Roads are sorted out here by their real class, which is why lookups over ctrls_ alone do not
  // see them.
  if (auto* road = dynamic_cast<ConveyorCtrl*>(&bc)) {
    conveyorCtrls_.emplace_back(road);
  } else {
    ctrls_.emplace_back(bc);
  }
}

void SpecialCtrlManager::RemoveCtrl(const BaseLargeCellCtrl& bc) {
  // Compares addresses, so only this very controller goes. The object itself lives on until the
  // level is cleared, and its timers and tweens can still finish.
  std::erase_if(ctrls_, [&bc](const Ref<BaseLargeCellCtrl>& ctrl) { return ctrl.Get() == &bc; });
}

Ref<BaseLargeCellCtrl> SpecialCtrlManager::PosToCtrl(CellType ct, GridPosition gp) const {
  const auto found =
      std::ranges::find_if(ctrls_, [&](const auto& ctrl) { return ctrl->cellType == ct && ctrl->Covers(gp); });
  return found != ctrls_.end() ? *found : nullptr;
}

bool SpecialCtrlManager::CheckPosHaveCellType(GridPosition g, CellType ct) const {
  const auto holds = [&](const auto& ctrl) { return ctrl->cellType == ct && ctrl->Covers(g); };
  // Unlike PosToCtrl, this searches the conveyor roads as well.
  return std::ranges::any_of(ctrls_, holds) || std::ranges::any_of(conveyorCtrls_, holds);
}

int SpecialCtrlManager::GetBigCellCountByType(CellType ct) const {
  // Counts obstacles and not cells: a pie over 2 x 2 cells adds one.
  return static_cast<int>(std::ranges::count_if(ctrls_, [ct](const auto& ctrl) { return ctrl->cellType == ct; }));
}

void SpecialCtrlManager::CheckTurnEndDo() {
  Log::Info("CheckTurnEndDo");
  if (EliminateManager::Instance().CheckStandState()) return TurnEndDo();
  // A further fall that completes during a wait replaces that wait, so two of them do not run side
  // by side.
  waitForStandRoutine_.Stop();
  waitForStandRoutine_ = StartRoutine(*this, WaitForStandState());
}

Routine SpecialCtrlManager::WaitForStandState() {
  // The board is looked at only at the end of a frame, after that frame's work. If it comes to
  // rest during the third frame, the checks at the end of the first two fail and the pass runs at
  // the end of the third.
  co_await EndOfFrame();
  while (!EliminateManager::Instance().CheckStandState()) {
    co_await NextFrame();
    co_await EndOfFrame();
  }
  TurnEndDo();
}

// A move made before the board came to rest: the turn that ended has no pass.
void SpecialCtrlManager::CancelWaitForStandRoutine() {
  waitForStandRoutine_.Stop();
  waitForStandRoutine_ = {};
}

void SpecialCtrlManager::TurnEndDo() {
  Log::Info("TurnEndDo");
  // A controller made during the pass takes its step in it too, and one that leaves during it is passed over.
  std::vector<const BaseLargeCellCtrl*> stepped;
  // Rounds go on until one of them steps nobody. If A and B are listed and A's step makes C, the
  // first round steps A and B, the second C, and the third finds nothing new and ends the loop.
  for (bool isNewcomer = true; isNewcomer;) {
    isNewcomer = false;
    // Goes over a copy, because a step may add to or remove from ctrls_, which would break
    // iteration over the list itself. The last test in the loop therefore asks the live list
    // whether the controller is still there.
    for (const Ref<BaseLargeCellCtrl>& ctrl : std::vector(ctrls_)) {
      if (!ctrl || std::ranges::count(stepped, ctrl.Get()) || std::ranges::count(ctrls_, ctrl) == 0) continue;
      stepped.push_back(ctrl.Get());
      ctrl->TurnEndDo();
      isNewcomer = true;
    }
  }
  // Goes by index and reads the size each time, so a road added by a step neither breaks the loop
  // nor gets left out.
  for (std::size_t i = 0; i < conveyorCtrls_.size(); ++i) conveyorCtrls_[i]->TurnEndDo();
  if (portalCtrl_) portalCtrl_->TurnEndDo();
}

void SpecialCtrlManager::CheckConveyorComplete() {
  // With two roads, the call from the first to finish stops here and the call from the second goes
  // on.
  if (!std::ranges::all_of(conveyorCtrls_, [](const auto& road) { return road->TurnEndDoComplete; })) return;
  for (const Ref<ConveyorCtrl>& road : conveyorCtrls_) {
    for (const GridPosition pos : road->gplist) {
      // All the roads are unlocked before the match search below, so it meets none of their grids
      // still locked by the move. Positions without a grid are passed over.
      if (const Ref<Grid> grid = Managers::board->FindGrid(pos)) grid->SetLockType(LockReasonType::none);
    }
  }
  MatchManager::FindMatchOnFallDownComplete();
  Managers::cellInputManager->SetAllowOperation(true);
}

void SpecialCtrlManager::ClearSpecialEffectObjects() {
  for (const Ref<EffectObject>& effect : specialEffectObjects) {
    // The pool is asked for by the effect's plain name, so "effect_door1_idle(Clone)" becomes
    // "effect_door1_idle".
    if (effect) EffectManager::Instance().DespawnEffect(ReplaceAll(effect->GetNode().Name(), "(Clone)", ""), effect);
  }
}

void SpecialCtrlManager::Dispose() {
  CancelWaitForStandRoutine();
  // The slot is emptied before the call, so a second Dispose finds nothing to do.
  if (oilCtrl_) std::exchange(oilCtrl_, nullptr)->Dispose();
}

}  // namespace Zorvik::Match3Core
