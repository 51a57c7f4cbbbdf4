#pragma once

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

class ChocolateCtrl final : public LevelObject {
public:
  void TryCreateChocolateAt(GridPosition position, CellQueue mcq);
};

}  // namespace Zorvik::Match3Core
