// Definitions that the rest of the game links against until this feature lands. Each is replaced by
// the real one in the feature's own folder, and this file goes when it is empty.

#include "match3/cells/areas/ChocolateCtrl.h"
#include "match3/cells/areas/FootClothCtrl.h"
#include "match3/cells/areas/JellyCtrl.h"
#include "match3/cells/areas/OilCtrl.h"
#include "match3/cells/large/BaseLargeCellCtrl.h"
#include "match3/cells/large/BigStoneCtrl.h"
#include "match3/cells/large/CoveringCtrl.h"
#include "match3/cells/obstacles/Cell_move_static_stone.h"
#include "match3/cells/obstacles/Cell_stone.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Zorvik::Match3Core {

void BaseLargeCellCtrl::AddPos(GridPosition gp) {}

void BigStoneCtrl::CreateCollections(int stoneType, Grid& grid) {}

void ChocolateCtrl::InitInScreen() {}

void ChocolateCtrl::TryCreateChocolateAt(GridPosition position, CellQueue mcq) {}

void CoveringCtrl::SetGoal(GoalType type, int count, const Ref<Node>& coveringObj,
                           const Ref<SpriteRenderer>& countDownSprite) {}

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

void Cell_stone::SetState(int state) {}

void Cell_move_static_stone::SetState(int state) {}

}  // namespace Zorvik::Match3Core
