/*
 * Decides whether controls on a node may react, by climbing from it towards the root until an
 * enabled group refuses.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const RegisterComponent<CanvasGroup> kRegistration("CanvasGroup");

}  // namespace

bool CanvasGroup::AllowsInteraction(const Node& node) {
  const CanvasGroup* group = node.Get<CanvasGroup>();
  // A disabled group has no say, so the climb goes on past it.
  if (group && group->IsEnabled() && !group->isInteractable_) return false;
  return !node.Parent() || AllowsInteraction(*node.Parent());
}

void CanvasGroup::Describe(Fields& fields) {
  CanvasElement::Describe(fields);
  fields("alpha", alpha_);
  fields("blocksRaycasts", blocksRaycasts_);
  fields("interactable", isInteractable_);
}

}  // namespace Engine
