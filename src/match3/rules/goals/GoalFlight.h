#pragma once

#include "engine/base/Ref.h"
#include "match3/rules/goals/GoalMessage.h"

namespace Zorvik::UI {
class UILevelPanel;
}

namespace Zorvik::Match3Core {

/// Takes one count of a goal to its item on the panel: for most goals, as an icon that flies there.
void ShowGoalCollected(const Ref<UILevelPanel>& panel, GoalType type, const GoalMessage& message);

}  // namespace Zorvik::Match3Core
