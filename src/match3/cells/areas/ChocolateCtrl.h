#pragma once

#include "match3/cells/Cell.h"
#include "match3/cells/large/BaseLargeCellCtrl.h"

namespace Zorvik::Match3Core {

class ChocolateCtrl final : public BaseLargeCellCtrl {
public:
  ChocolateCtrl() : BaseLargeCellCtrl(CellType::chocolate) {}
  void InitInScreen();
  void TryCreateChocolateAt(GridPosition position, CellQueue mcq);
};

}  // namespace Zorvik::Match3Core
