#pragma once

#include "match3/cells/large/BaseLargeCellCtrl.h"

namespace Zorvik::Match3Core {

/// A conveyor road, head first. After a turn everything on it moves one cell toward the head, and the head's to the
/// tail.
class ConveyorCtrl final : public BaseLargeCellCtrl {
public:
  ConveyorCtrl();

  void TurnEndDo() override;
  /// Something is on it, and all of it can move.
  bool CheckStaticItem() const;
  static bool IsNear(GridPosition gp1, GridPosition gp2);

  /// False while its move of the turn is on the way.
  bool TurnEndDoComplete = true;

private:
  void Move();
  void Arrived();
};

}  // namespace Zorvik::Match3Core
