// Definitions that the rest of the game links against until this feature lands. Each is replaced by
// the real one in the feature's own folder, and this file goes when it is empty.

#include "match3/cells/large/BigStoneCtrl.h"
#include "match3/cells/large/CoveringCtrl.h"
#include "match3/cells/obstacles/Cell_move_static_stone.h"
#include "match3/cells/obstacles/Cell_stone.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Zorvik::Match3Core {

void BigStoneCtrl::CreateCollections(int stoneType, Grid& grid) {}

void CoveringCtrl::SetGoal(GoalType type, int count, const Ref<Node>& coveringObj,
                           const Ref<SpriteRenderer>& countDownSprite) {}

void Cell_stone::SetState(int state) {}

void Cell_move_static_stone::SetState(int state) {}

}  // namespace Zorvik::Match3Core
