/*
 * Rebuilds the list's layout so that its size is current, measures how much taller the content is
 * than the view, and tweens it up by that much. Content that fits is left alone.
 */
#include "ui/widgets/ScrollMoveComponent.h"

#include "engine/scene/Fields.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/Layout.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<ScrollMoveComponent> kRegistration("ScrollMoveComponent");

}  // namespace

void ScrollMoveComponent::ScrollToEnd(float speed) {
  tween_.Kill();
  if (!scrollRect_) return;
  Layout::Rebuild(scrollRect_->GetNode());
  Node& content = *scrollRect_->Content();
  const Rect view = content.Parent()->Rect().LocalRect();
  const float overflow = content.Rect().Size().y - view.Height();
  if (overflow <= 0) return;
  // `Awake` puts the pivot at the top edge, so y is where that edge goes: content 1000 high in a
  // view of 400 ends 600 above the view's top, after 2 seconds at speed 300.
  tween_ = Tween::MoveLocalY(content, view.max.y + overflow, speed > 0 ? overflow / speed : scrollTime_);
}

void ScrollMoveComponent::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("scrollRect", scrollRect_);
  fields("scrollTime", scrollTime_);
}

void ScrollMoveComponent::Awake() {
  if (!scrollRect_) scrollRect_ = GetNode().Get<ScrollRect>();
  scrollRect_->Content()->Rect().SetPivot({0.5f, 1});
}

}  // namespace Zorvik::UI
