#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Zorvik::UI {

/// Glints on the button that a level-end window wants pressed, over an area of `width` by the button's height.
void HighlightButton(const Ref<Node>& button, float width);

}  // namespace Zorvik::UI
