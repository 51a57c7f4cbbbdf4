#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Ref.h"

namespace Engine {
class RawImage;
}

namespace Zorvik::UI {

/// Shows the book picture of that name, and answers false, leaving what the template shows, when there is none.
bool ShowBookPicture(const Ref<RawImage>& image, std::string_view name);

}  // namespace Zorvik::UI
