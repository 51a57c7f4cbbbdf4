#pragma once

#include "match3/board/Managers.h"
#include "match3/cells/large/BaseLargeCellCtrl.h"

namespace Zorvik::Match3Core {

/// The level's controllers of large obstacles and areas.
class SpecialCtrlManager final : public LevelObject {
public:
  /// Makes a controller that lasts for the level, and registers it.
  template <class T>
  T& Create() {
    const auto ctrl = std::make_shared<T>();
    Managers::KeepUntilCleared(ctrl);
    AddDynamicCtrl(*ctrl);
    return *ctrl;
  }

  bool CheckPosHaveCellType(GridPosition g, CellType ct) const;
  int GetBigCellCountByType(CellType ct) const;
  BaseLargeCellCtrl& Mushrooms();

private:
  void AddDynamicCtrl(BaseLargeCellCtrl& bc);
};

}  // namespace Zorvik::Match3Core
