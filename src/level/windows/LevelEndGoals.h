#pragma once

#include <string_view>
#include <vector>

#include "level/windows/UIAddStepTargetItem.h"
#include "level/windows/UICollectLoseItem.h"

namespace Zorvik::UI::LevelEndGoals {

using Items = std::vector<Ref<UIAddStepTargetItem>>;

/// Makes the goal items once, from the window's "ItemTemplate" under "LoseItemRootA".
void MakeItems(Node& window, Items& items);
/// Shows the level's goals on the items, ticking those reached; gives the count still open. With `marksBears`, a goal
/// of jelly bears shows as one.
int ShowGoals(const Items& items, bool marksBears);
/// Lists under "LoseItemRootB", from the window's "LoseCollectItem", the daily-task items collected in this level,
/// which giving it up loses; false when there are none. The root must be shown.
bool ShowLostProgress(Node& window, std::vector<Ref<BaseLoseItem>>& items);
/// Shows the window's "secondStep", the row of what keeps a player with its title, and makes room for it: its
/// "panel" grows by `growth` downwards, its top staying where it was unless that would take it too near the lower edge.
void ShowSecondStep(Node& window, float growth);
/// Shows the window's line `line`, which says that leaving costs a life, and its broken heart `heart`; while lives are
/// unlimited, leaving takes none: the line `line` + "Free" and a whole heart show instead.
void ShowLeavingCost(Node& window, std::string_view line, std::string_view heart);
/// The level's effects go under the window while it is open, and back over the board once it has closed.
void PutEffectsUnder(bool isUnder);

}  // namespace Zorvik::UI::LevelEndGoals
