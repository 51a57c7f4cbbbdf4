#pragma once

#include "engine/base/Math.h"
#include "match3/cells/CellType.h"
#include "match3/cells/ColorType.h"
#include "match3/rules/goals/GoalType.h"

namespace Zorvik::Match3Core {

/// Published on `Event_CellBeCollect` when something is removed that can count toward a goal.
struct GoalMessage {
  CellType cellType = CellType::none;
  /// With `none`, the receiver derives the goal from the kind and the colour.
  GoalType goalType = GoalType::none;
  ColorType color = ColorType::none;
  /// In the world; the goal's icon flies from here.
  Vec3 position{0};
  /// Added to the flying icon's sorting order.
  int addOrderNum = 0;
};

}  // namespace Zorvik::Match3Core
