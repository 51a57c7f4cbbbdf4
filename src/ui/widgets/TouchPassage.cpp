/*
 * Refuses a touch whose point falls on an opening that is active in the hierarchy. Null openings
 * are skipped, and an empty list accepts every touch.
 */
#include "ui/widgets/TouchPassage.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/canvas/Canvas.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<TouchPassage> kRegistration("TouchPassage");

}  // namespace

bool TouchPassage::AcceptsTouch(Vec2 screenPoint) const {
  return std::ranges::none_of(openings_, [screenPoint](const Ref<Node>& opening) {
    return opening && opening->IsActiveInHierarchy() && Canvas::ContainsScreenPoint(*opening, screenPoint);
  });
}

}  // namespace Zorvik::UI
