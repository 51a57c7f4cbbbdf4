// Definitions that the rest of the game links against until this feature lands. Each is replaced by
// the real one in the feature's own folder, and this file goes when it is empty.

#include "level/hud/UILevelPanel.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Zorvik::UI {

void UILevelPanel::AddCount(GoalType type) {}

void UILevelPanel::CanSkip() {}

void UILevelPanel::Collect(GoalType type) {}

void UILevelPanel::CreateTargetItem(GoalType type, int count) {}

Vec3 UILevelPanel::GetTargetPosition(GoalType type) const {
  return {};
}

void UILevelPanel::HideSkip() {}

int UILevelPanel::ShownCount(GoalType type) const {
  return {};
}

Ref<Node> UILevelPanel::StepText() const {
  return {};
}

}  // namespace Zorvik::UI
