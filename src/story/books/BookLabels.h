#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Zorvik::UI {

/// Fills the label objects "labelContent/label1", "label2", … under `root` from a book's labels, written as
/// "colour,text|colour,text". The second keeps the colour its template gives it; a part without a text is left out.
void ShowBookLabels(Node& root, std::string_view labels);

}  // namespace Zorvik::UI
