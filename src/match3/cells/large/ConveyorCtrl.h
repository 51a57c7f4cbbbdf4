#pragma once

#include "match3/cells/large/BaseLargeCellCtrl.h"

namespace Zorvik::Match3Core {

class ConveyorCtrl final : public BaseLargeCellCtrl {
public:
  ConveyorCtrl() : BaseLargeCellCtrl(CellType::road) {}

  /// False while its move of the turn is on the way.
  bool TurnEndDoComplete = true;
};

}  // namespace Zorvik::Match3Core
