#pragma once

#include "match3/cells/large/BaseLargeCellCtrl.h"

namespace Zorvik::Match3Core {

class ConveyorCtrl final : public BaseLargeCellCtrl {
public:
  ConveyorCtrl() : BaseLargeCellCtrl(CellType::road) {}
};

}  // namespace Zorvik::Match3Core
