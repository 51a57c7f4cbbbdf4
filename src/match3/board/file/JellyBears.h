#pragma once

#include <optional>
#include <string_view>

#include "match3/board/file/LevelMatrix.h"

/// The bears that hide under jelly. A letter in the "jelly_bear" matrix marks a bear's bottom-left cell.
namespace Zorvik::Match3Core::JellyBears {

/// The area of the bear whose letter stands at `anchor`; nothing when no bear's does.
std::optional<LevelMatrix::Area> BearAt(const LevelMatrix& bears, GridPosition anchor);

/// How many of the written bears lie wholly under jelly, and clear of the ones before them.
int CountDeclared(const LevelMatrix& bears, const LevelMatrix& jelly);

/// Letters that put every jelly cell over exactly one bear, the largest bears first.
LevelMatrix PlaceAutomatically(const LevelMatrix& jelly);

}  // namespace Zorvik::Match3Core::JellyBears
