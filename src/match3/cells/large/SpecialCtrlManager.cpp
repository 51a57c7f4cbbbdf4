#include "match3/cells/large/SpecialCtrlManager.h"

#include <algorithm>

#include "match3/cells/areas/ChocolateCtrl.h"
#include "match3/cells/areas/FootClothCtrl.h"
#include "match3/cells/areas/JellyCtrl.h"
#include "match3/cells/areas/OilCtrl.h"
#include "match3/cells/large/MushroomCtrl.h"
#include "match3/cells/large/PortalCtrl.h"

namespace Zorvik::Match3Core {

template <class T>
T& SpecialCtrlManager::Sole() {
  for (const auto& ctrl : ctrls_) {
    if (const Ref<T> sole = ctrl.As<T>()) return *sole;
  }
  return Create<T>();
}

BaseLargeCellCtrl& SpecialCtrlManager::Mushrooms() {
  return Sole<MushroomCtrl>();
}

ChocolateCtrl& SpecialCtrlManager::chocolateCtrl() {
  return Sole<ChocolateCtrl>();
}

FootClothCtrl& SpecialCtrlManager::footClothCtrl() {
  return Sole<FootClothCtrl>();
}

JellyCtrl& SpecialCtrlManager::jellyCtrl() {
  return Sole<JellyCtrl>();
}

OilCtrl& SpecialCtrlManager::oilCtrl() {
  return Sole<OilCtrl>();
}

PortalCtrl& SpecialCtrlManager::portalCtrl() {
  return Sole<PortalCtrl>();
}

bool SpecialCtrlManager::CheckPosHaveCellType(GridPosition g, CellType ct) const {
  return std::ranges::any_of(
      ctrls_, [&](const auto& ctrl) { return ctrl->cellType == ct && std::ranges::count(ctrl->gplist, g) > 0; });
}

int SpecialCtrlManager::GetBigCellCountByType(CellType ct) const {
  return static_cast<int>(std::ranges::count_if(ctrls_, [ct](const auto& ctrl) { return ctrl->cellType == ct; }));
}

void SpecialCtrlManager::AddDynamicCtrl(BaseLargeCellCtrl& bc) {
  ctrls_.emplace_back(bc);
}

}  // namespace Zorvik::Match3Core
