#include "match3/cells/large/BaseLargeCellCtrl.h"

#include <algorithm>

namespace Zorvik::Match3Core {

void BaseLargeCellCtrl::AddPos(GridPosition gp) {
  if (std::ranges::count(gplist, gp) == 0) gplist.push_back(gp);
}

}  // namespace Zorvik::Match3Core
