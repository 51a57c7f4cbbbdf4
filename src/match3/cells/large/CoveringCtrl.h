#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "match3/cells/large/BaseLargeCellCtrl.h"
#include "match3/rules/goals/GoalMessage.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zorvik::Match3Core {

/// A cover over a rectangle of cells. It opens once enough pieces of one goal have been collected anywhere.
class CoveringCtrl final : public BaseLargeCellCtrl {
public:
  CoveringCtrl() : BaseLargeCellCtrl(CellType::covering) {}

  /// It listens until it opens or the level ends.
  void SetGoal(GoalType type, int count, const Ref<Node>& coveringObj, const Ref<SpriteRenderer>& countDownSprite);
  /// Collections still needed.
  int Count() const { return count_; }

private:
  void CellBeCollect(const GoalMessage& message);
  void ShowCount();
  void Open();
  void Remove();

  Ref<Node> coveringObj_;
  Ref<SpriteRenderer> countDownSprite_;
  GoalType goalType_ = GoalType::none;
  Subscription collectEvent_;
  int count_ = 0;
};

}  // namespace Zorvik::Match3Core
