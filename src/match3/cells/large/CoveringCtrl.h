#pragma once

#include "engine/scene/Node.h"
#include "match3/cells/large/BaseLargeCellCtrl.h"
#include "match3/rules/goals/GoalType.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zorvik::Match3Core {

class CoveringCtrl final : public BaseLargeCellCtrl {
public:
  CoveringCtrl() : BaseLargeCellCtrl(CellType::covering) {}

  void SetGoal(GoalType type, int count, const Ref<Node>& coveringObj, const Ref<SpriteRenderer>& countDownSprite);
};

}  // namespace Zorvik::Match3Core
