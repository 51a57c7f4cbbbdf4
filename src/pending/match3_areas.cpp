// Definitions that the rest of the game links against until this feature lands. Each is replaced by
// the real one in the feature's own folder, and this file goes when it is empty.

#include "match3/cells/areas/ChocolateCtrl.h"
#include "match3/cells/areas/FootClothCtrl.h"
#include "match3/cells/areas/JellyCtrl.h"
#include "match3/cells/areas/OilCtrl.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Zorvik::Match3Core {

void ChocolateCtrl::InitInScreen() {}

void ChocolateCtrl::TryCreateChocolateAt(GridPosition position, CellQueue mcq) {}

void FootClothCtrl::CreateFootCloths(const std::vector<GridPosition>& positions) {}

bool FootClothCtrl::HasAnyCarpet(const std::vector<GridPosition>& positions) const {
  return {};
}

bool FootClothCtrl::HasCarpet(GridPosition pos) const {
  return {};
}

void FootClothCtrl::InitInScreen() {}

void FootClothCtrl::TryCreateFootClothAt(GridPosition pos) {}

void JellyCtrl::InitInScreen() {}

void OilCtrl::InitInScreen() {}

}  // namespace Zorvik::Match3Core
