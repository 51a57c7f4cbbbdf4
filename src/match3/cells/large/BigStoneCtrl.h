#pragma once

#include "match3/cells/large/BaseLargeCellCtrl.h"

namespace Zorvik::Match3Core {

class Grid;

class BigStoneCtrl final : public BaseLargeCellCtrl {
public:
  BigStoneCtrl() : BaseLargeCellCtrl(CellType::bigstone) {}
  void CreateCollections(int stoneType, Grid& grid);
};

}  // namespace Zorvik::Match3Core
