#pragma once

#include <string_view>

#include "match3/board/file/LevelData.h"

namespace Zorvik::Match3Core {

/// The level that a text describes, with its automatic goals counted. It depends on nothing but its arguments, and
/// accepts any bytes: a text that is no playable level throws an `Error` that says where and why. Whether some swap on
/// its board can match is left to `LevelPlayability::RequireSomeMatch`, so that a board of a few cells can be shown.
LevelData ParseLevel(std::string_view text, int levelNumber = 0);

}  // namespace Zorvik::Match3Core
