#pragma once

#include "match3/cells/large/BaseLargeCellCtrl.h"

namespace Zorvik::Match3Core {

class OilCtrl final : public BaseLargeCellCtrl {
public:
  OilCtrl() : BaseLargeCellCtrl(CellType::oil) {}
  void InitInScreen();
};

}  // namespace Zorvik::Match3Core
