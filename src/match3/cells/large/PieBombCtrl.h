#pragma once

#include "match3/cells/large/BaseLargeCellCtrl.h"
#include "match3/cells/skins/SpriteSkin.h"

namespace Zorvik::Match3Core {

class PieBombCtrl final : public BaseLargeCellCtrl {
public:
  PieBombCtrl() : BaseLargeCellCtrl(CellType::pie_bomb1) {}

  std::unique_ptr<SpriteSkin> skin;
};

}  // namespace Zorvik::Match3Core
