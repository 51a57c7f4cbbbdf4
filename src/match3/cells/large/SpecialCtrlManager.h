#pragma once

#include "engine/routine/Routine.h"
#include "match3/board/Managers.h"
#include "match3/cells/large/BaseLargeCellCtrl.h"
#include "match3/props/effects/EffectManager.h"

namespace Zorvik::Match3Core {

class ChocolateCtrl;
class ConveyorCtrl;
class FootClothCtrl;
class JellyCtrl;
class MushroomCtrl;
class OilCtrl;
class PortalCtrl;

/// The level's controllers of large obstacles and areas. Once a turn has ended and the board stands, each takes its
/// step: the controllers in the order they came, then the conveyor roads, then the portals.
class SpecialCtrlManager final : public LevelObject {
public:
  SpecialCtrlManager();

  /// Makes a controller that lasts for the level, and registers it.
  template <class T>
  T& Create() {
    const auto ctrl = std::make_shared<T>();
    Managers::KeepUntilCleared(ctrl);
    AddDynamicCtrl(*ctrl);
    return *ctrl;
  }

  /// Every controller but the conveyor roads, in the order of registering.
  const std::vector<Ref<BaseLargeCellCtrl>>& DynamicCtrlList() const { return ctrls_; }
  const std::vector<Ref<ConveyorCtrl>>& ConveyorCtrls() const { return conveyorCtrls_; }
  /// Its obstacle has gone. The slot of a kind that has one keeps it.
  void RemoveCtrl(const BaseLargeCellCtrl& bc);

  /// The first controller of that kind that covers the grid; conveyor roads are not searched. Null for none.
  Ref<BaseLargeCellCtrl> PosToCtrl(CellType ct, GridPosition gp) const;
  bool CheckPosHaveCellType(GridPosition g, CellType ct) const;
  int GetBigCellCountByType(CellType ct) const;

  // The level's one controller of each of these kinds, made on first use.
  BaseLargeCellCtrl& Mushrooms();
  ChocolateCtrl& chocolateCtrl();
  FootClothCtrl& footClothCtrl();
  JellyCtrl& jellyCtrl();
  OilCtrl& oilCtrl();
  PortalCtrl& portalCtrl();

  /// The controllers' steps at a turn's end.
  void TurnEndDo();
  /// A conveyor road has finished its move: once all have, the board matches again and the player goes on.
  void CheckConveyorComplete();
  /// Returns the effects that last as long as the board to their pools.
  void ClearSpecialEffectObjects();

  std::vector<Ref<EffectObject>> specialEffectObjects;

private:
  void AddDynamicCtrl(BaseLargeCellCtrl& bc);
  template <class T>
  T& Sole(Ref<T>& slot);

  void CheckTurnEndDo();
  Routine WaitForStandState();
  void CancelWaitForStandRoutine();
  void Dispose();

  std::vector<Ref<BaseLargeCellCtrl>> ctrls_;
  std::vector<Ref<ConveyorCtrl>> conveyorCtrls_;
  RoutineHandle waitForStandRoutine_;

  Ref<PortalCtrl> portalCtrl_;
  Ref<ChocolateCtrl> chocolateCtrl_;
  Ref<JellyCtrl> jellyCtrl_;
  Ref<FootClothCtrl> footClothCtrl_;
  Ref<OilCtrl> oilCtrl_;
  Ref<MushroomCtrl> mushroomCtrl_;
};

}  // namespace Zorvik::Match3Core
