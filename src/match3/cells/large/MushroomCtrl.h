#pragma once

#include "match3/cells/large/BaseLargeCellCtrl.h"

namespace Zorvik::Match3Core {

class MushroomCtrl final : public BaseLargeCellCtrl {
public:
  MushroomCtrl() : BaseLargeCellCtrl(CellType::mushroom) {}
};

}  // namespace Zorvik::Match3Core
