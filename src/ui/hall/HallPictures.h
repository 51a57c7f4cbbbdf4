#pragma once

#include <memory>
#include <string_view>

#include "core/Prelude.h"

namespace Engine {
class Texture;
}

namespace Zorvik::UI {

/// A large picture by name, or null for none. One that the game does not hold is logged and left out, so that the
/// template's own picture stays.
std::shared_ptr<Texture> LoadPicture(std::string_view name);

}  // namespace Zorvik::UI
