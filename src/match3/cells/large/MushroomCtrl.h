#pragma once

#include "match3/cells/large/BaseLargeCellCtrl.h"

namespace Zorvik::Match3Core {

/// The level's mushrooms. At the end of a turn in which all have ripened, they burst together, once.
class MushroomCtrl final : public BaseLargeCellCtrl {
public:
  MushroomCtrl() : BaseLargeCellCtrl(CellType::mushroom) {}

  void TurnEndDo() override;
};

}  // namespace Zorvik::Match3Core
