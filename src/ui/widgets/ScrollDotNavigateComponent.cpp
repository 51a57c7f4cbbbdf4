/*
 * Counts the active children of the scroll content every frame, and clones or destroys dots until
 * the bar has as many. The index of the lit dot is remembered, so repeated calls with the same one
 * cost nothing.
 */
#include "ui/widgets/ScrollDotNavigateComponent.h"

#include "engine/scene/Fields.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<ScrollDotNavigateComponent> kRegistration("ScrollDotNavigateComponent");

}  // namespace

void ScrollDotNavigateComponent::InitToggleGroup() {
  toggle_->SetActive(false);
  UpdtaToggleItem();
}

void ScrollDotNavigateComponent::UpdtaToggleItem() {
  const Node& content = *scrollRect_->Content();
  int pages = 0;
  for (int i = 0; i < content.ChildCount(); ++i) pages += content.Child(i).IsActive();

  Node& bar = GetNode();
  // A changed count forgets the lit dot, so the next `SetToggle` sets every dot again, new clones
  // included.
  if (bar.ChildCount() != pages) lastIndex_ = -1;
  while (bar.ChildCount() < pages) toggle_->Clone(bar)->SetActive(true);
  while (bar.ChildCount() > pages) bar.Child(bar.ChildCount() - 1).Destroy();
}

void ScrollDotNavigateComponent::SetToggle(int index) {
  const Node& bar = GetNode();
  if (index == lastIndex_ || bar.ChildCount() == 0) return;
  // With 3 dots, index 7 lights dot 2.
  lastIndex_ = std::clamp(index, 0, bar.ChildCount() - 1);
  for (int i = 0; i < bar.ChildCount(); ++i) {
    if (Toggle* dot = bar.Child(i).Get<Toggle>()) dot->SetOn(i == lastIndex_);
  }
}

void ScrollDotNavigateComponent::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("scrollRect", scrollRect_);
  fields("toggle", toggle_);
}

}  // namespace Zorvik::UI
