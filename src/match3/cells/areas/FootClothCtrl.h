#pragma once

#include "match3/cells/large/BaseLargeCellCtrl.h"

namespace Zorvik::Match3Core {

class FootClothCtrl final : public BaseLargeCellCtrl {
public:
  void TryCreateFootClothAt(GridPosition pos);
  bool HasCarpet(GridPosition pos) const;
  bool HasAnyCarpet(const std::vector<GridPosition>& positions) const;
  void CreateFootCloths(const std::vector<GridPosition>& positions);
  FootClothCtrl() : BaseLargeCellCtrl(CellType::footcloth) {}
  void InitInScreen();
};

}  // namespace Zorvik::Match3Core
