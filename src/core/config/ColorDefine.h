#pragma once

#include <map>

#include "core/Prelude.h"
#include "engine/base/Math.h"

namespace Zorvik::ColorDefine {

/// The tint of a book's label, by its colour index.
inline const std::map<int, Color> colorDic = {
    {1, Color::Hex(0xCD63D3)}, {2, Color::Hex(0xF9709F)}, {3, Color::Hex(0xFF8245)}, {4, Color::Hex(0xEF3E3E)},
    {5, Color::Hex(0x0000FF)}, {6, Color::Hex(0x0000FF)}, {7, Color::Hex(0x0000FF)}};

}  // namespace Zorvik::ColorDefine
