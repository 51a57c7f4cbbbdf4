#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "match3/cells/EliminateReason.h"
#include "match3/cells/large/BaseLargeCellCtrl.h"
#include "match3/rules/goals/GoalType.h"

namespace Zorvik::Match3Core {

class Grid;

/// A tray of 2 x 2 or 3 x 3 cells holding wares. Every hit takes one ware to the goal, at most four a blast.
class BigStoneCtrl final : public BaseLargeCellCtrl {
public:
  static constexpr int kMaxTriggerCount = 4;

  BigStoneCtrl() : BaseLargeCellCtrl(CellType::bigstone) {}

  /// Lays out the tray of `stoneType`, 1 to 8, over the area whose bottom left is `grid`.
  void CreateCollections(int stoneType, Grid& grid);
  /// A hit on one of its cells, passed on by that cell.
  void BeTrigger(EliminateReason reason, GridPosition selfPos);
  /// Wares left.
  int Hp() const { return hp_; }

  static GoalType GetGoalType(int bigStoneType);

private:
  /// Hits of this frame and the next count; those of the following moment do not.
  Routine StartCountDown();
  void Collect();
  void Break();

  std::vector<Ref<Node>> collectObjs_;
  Ref<Node> collectBG_;
  int stoneType_ = 0;
  int triggerCount_ = 0;
  bool canTrigger_ = true;
  int hp_ = 0;
  RoutineHandle routine_;
};

}  // namespace Zorvik::Match3Core
