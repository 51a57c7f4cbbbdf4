/*
 * Fills a badge with a goal's picture and count, or hides it; the node's active flag is the only
 * record of whether it is shown.
 */
#include "level/start/GoalBadge.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match3/cells/SpriteManager.h"

namespace Zorvik::UI {

GoalBadge::GoalBadge(Node& root) : root_(root), icon_(root.Find<Image>("icon")), count_(root.Find<Text>("count")) {}

// Relies on the root having both an "icon" and a "count" child.
void GoalBadge::Init(GoalType type, int count, float iconSize) {
  root_->SetActive(true);
  icon_->SetSprite(SpriteManager::Instance().GetTargetSprite(type));
  icon_->GetNode().Rect().SetSizeDelta({iconSize, iconSize});
  count_->SetText(count);
}

void GoalBadge::Hide() {
  if (root_) root_->SetActive(false);
}

bool GoalBadge::IsShown() const {
  return root_ && root_->IsActive();
}

}  // namespace Zorvik::UI
