#pragma once

#include "match3/board/Managers.h"
#include "match3/cells/large/BaseLargeCellCtrl.h"
#include "match3/props/effects/EffectManager.h"

namespace Zorvik::Match3Core {

class ChocolateCtrl;
class FootClothCtrl;
class JellyCtrl;
class OilCtrl;
class PortalCtrl;

/// The level's controllers of large obstacles and areas.
class SpecialCtrlManager final : public LevelObject {
public:
  /// Makes a controller that lasts for the level, and registers it.
  template <class T>
  T& Create() {
    const auto ctrl = std::make_shared<T>();
    Managers::KeepUntilCleared(ctrl);
    AddDynamicCtrl(*ctrl);
    return *ctrl;
  }

  const std::vector<Ref<BaseLargeCellCtrl>>& DynamicCtrlList() const { return ctrls_; }
  bool CheckPosHaveCellType(GridPosition g, CellType ct) const;
  int GetBigCellCountByType(CellType ct) const;

  // The level's one controller of each of these kinds, made on first use.
  BaseLargeCellCtrl& Mushrooms();
  ChocolateCtrl& chocolateCtrl();
  FootClothCtrl& footClothCtrl();
  JellyCtrl& jellyCtrl();
  OilCtrl& oilCtrl();
  PortalCtrl& portalCtrl();

  std::vector<Ref<EffectObject>> specialEffectObjects;

private:
  void AddDynamicCtrl(BaseLargeCellCtrl& bc);
  template <class T>
  T& Sole();

  std::vector<Ref<BaseLargeCellCtrl>> ctrls_;
};

}  // namespace Zorvik::Match3Core
