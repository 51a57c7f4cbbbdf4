#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/canvas/CanvasElement.h"

namespace Engine {

/// Visits the enabled canvas elements of one node.
template <class Visitor>
void ForEachElement(const Node& node, Visitor&& visit) {
  for (const auto& component : node.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (auto* element = dynamic_cast<CanvasElement*>(component.get())) visit(*element);
  }
}

}  // namespace Engine
