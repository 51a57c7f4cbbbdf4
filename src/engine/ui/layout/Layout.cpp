/*
 * Runs the layout pass and decides when one is due. Enabled controllers keep themselves in a
 * shared list, and each remembers the layout revision and size its node had when it last settled.
 * A controller whose node no longer matches them has the tree rebuilt from its outermost
 * controlled ancestor. The pass walks active nodes from parent to child, once for each axis, and
 * then records the new state.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/scene/Node.h"
#include "engine/ui/layout/LayoutController.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {
namespace {

std::vector<LayoutController*>& EnabledControllers() {
  static std::vector<LayoutController*> controllers;
  return controllers;
}

template <class Visitor>
void ForEachController(const Node& node, Visitor&& visit) {
  for (const auto& component : node.Components()) {
    auto* controller = dynamic_cast<LayoutController*>(component.get());
    if (controller && controller->IsEnabled()) visit(*controller);
  }
}

template <class Visitor>
void WalkActive(const Node& node, const Visitor& visit) {
  visit(node);
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (node.Child(i).IsActive()) WalkActive(node.Child(i), visit);
  }
}

/// Its layout takes in the node's.
Node& OutermostControlled(Node& node) {
  Node* outermost = &node;
  for (Node* above = node.Parent(); above; above = above->Parent()) {
    // The climb goes on past nodes without a controller, so a plain node in between does not cut
    // off an outer layout.
    ForEachController(*above, [&](const LayoutController&) { outermost = above; });
  }
  return *outermost;
}

}  // namespace

class LayoutPass {
public:
  static void Run(const Node& top) {
    for (const Axis axis : {kHorizontal, kVertical}) {
      WalkActive(top, [axis](const Node& node) {
        // Two rounds, so the order of the components on a node does not matter: a fitter listed
        // after a group still resizes the node before the group reads its room.
        ForEachController(node, [axis](LayoutController& controller) { controller.ResizeSelf(axis); });
        ForEachController(node, [axis](LayoutController& controller) { controller.ArrangeChildren(axis); });
      });
    }
    // Recorded only after both axes, since the pass itself changes sizes. A size noted earlier
    // could be out of date at once and cause another rebuild.
    WalkActive(top, [](const Node& node) { ForEachController(node, &Settle); });
  }

  static bool IsSettled(const LayoutController& controller) {
    Node& node = controller.GetNode();
    // The revision is empty until the first pass and then equals no number, so a new controller
    // counts as changed. The size is compared too, which catches a node that was resized from
    // outside.
    return controller.settledRevision_ == node.LayoutRevision() && controller.settledSize_ == node.Rect().Size();
  }

private:
  static void Settle(LayoutController& controller) {
    controller.settledSize_ = controller.GetNode().Rect().Size();
    controller.settledRevision_ = controller.GetNode().LayoutRevision();
  }
};

void LayoutController::OnEnable() {
  EnabledControllers().push_back(this);
  MarkChanged();
}

void LayoutController::OnDisable() {
  std::erase(EnabledControllers(), this);
  MarkChanged();
}

void LayoutController::MarkChanged() {
  GetNode().MarkLayoutChanged();
}

void LayoutController::SetSizeAlong(Node& node, Axis axis, float size) {
  Vec2 both = node.Rect().Size();
  // The exchange puts the new length into `both` and returns the old one, so the rectangle is
  // written only when the length differs.
  if (std::exchange(both[axis], size) != size) node.Rect().SetSize(both);
}

void Layout::Rebuild(Node& node) {
  LayoutPass::Run(node);
}

void Layout::RebuildChanged() {
  // A rebuild also settles the other controllers it reaches, so those later in the list are passed
  // over. No controller may be enabled or disabled during this loop, as that would change the list
  // being walked.
  for (const LayoutController* controller : EnabledControllers()) {
    if (!LayoutPass::IsSettled(*controller)) Rebuild(OutermostControlled(controller->GetNode()));
  }
}

std::optional<float> Layout::PreferredSize(const Node& node, Axis axis) {
  std::optional<float> size;
  for (const auto& component : node.Components()) {
    const auto* source = dynamic_cast<const LayoutSource*>(component.get());
    // The largest request wins: 80 from one source and 120 from another give 120.
    if (source && component->IsEnabled()) size = std::max(size.value_or(0), source->PreferredSize(axis));
  }
  const LayoutElement* element = LayoutElement::Of(node);
  return element ? element->Adjust(axis, size) : size;
}

void Layout::KeepWithinSides(Node& node, Node& frame, float inset) {
  const Rect inside = frame.Rect().LocalRect();
  const Rect own = node.Rect().LocalRect();
  const float left = frame.ToLocal(node.ToWorld(Vec3(own.min.x, 0, 0))).x - (inside.min.x + inset);
  const float right = frame.ToLocal(node.ToWorld(Vec3(own.max.x, 0, 0))).x - (inside.max.x - inset);
  // The left edge is looked at first, so a node too wide for the frame lines up on the left. In a
  // frame from 0 to 100 with an inset of 10, a node starting at -5 has left = -15 and moves by 15.
  const float shift = left < 0 ? -left : (right > 0 ? -right : 0.0f);
  // Subtracting the converted origin leaves only the offset, without the frame's own position.
  node.SetPosition(node.Position() + frame.ToWorld(Vec3(shift, 0, 0)) - frame.ToWorld(Vec3(0)));
}

}  // namespace Engine
