#pragma once

#include <string>
#include <vector>

#include "pack/art/Picture.h"

namespace Pack {

/// Every picture of a sheet, in every variant.
std::vector<Picture> ReadSheet(const Path& file, const std::string& defaultAtlas);

}  // namespace Pack
