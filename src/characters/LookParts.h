#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace Zorvik {

struct AppearanceData;

/// One sprite of a look: the attachment of the working skin that it replaces, and the sprite that replaces it.
struct LookPart {
  std::string attachmentKey;
  std::string spriteName;
};

/// The parts that a look's row names in `combine`, empty ones dropped. A part "bagN" is not numbered by the look's
/// type: it names a sprite of the slot without "cloth", as "girl_bag2" for the slot "girl_cloth".
std::vector<LookPart> LookParts(const AppearanceData& row);

/// The non-empty parts of `combine`.
std::vector<std::string> CombineParts(std::string_view combine);

}  // namespace Zorvik
