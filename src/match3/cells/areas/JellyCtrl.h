#pragma once

#include "match3/cells/large/BaseLargeCellCtrl.h"

namespace Zorvik::Match3Core {

class JellyCtrl final : public BaseLargeCellCtrl {
public:
  JellyCtrl() : BaseLargeCellCtrl(CellType::jelly) {}
  void InitInScreen();
};

}  // namespace Zorvik::Match3Core
