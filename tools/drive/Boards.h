#pragma once

#include <optional>
#include <string>

#include "drive/Driver.h"
#include "match3/board/GridPosition.h"
#include "match3/board/file/LevelLoader.h"

/// Reaching the board of a level, and working on it by pointer.
namespace Drive::Boards {

using Zorvik::GridPosition;

/// Builds a level in its scene with none of the windows that lead there. On a game that has only just been launched it
/// first loads the bundles, tables and saves. The board is shown, but nothing falls and no input is taken.
void Build(Driver& driver, int level,
           Zorvik::Match3Core::LevelLoader::Use use = Zorvik::Match3Core::LevelLoader::Use::Play);
/// Begins play as the level's introduction does.
void BeginPlay();

/// The screen point of a grid's centre. Fails for a hole, and when no level runs.
Engine::Vec2 PointOf(GridPosition pos);
/// Where the board's cells are drawn, in screen pixels; nothing when no level runs.
std::optional<Engine::Rect> ScreenRect();
/// By pointer, from the middle of one cell to the middle of the other; 0 seconds is one move, a flick.
void Swap(Driver& driver, GridPosition from, GridPosition to, float seconds = Driver::kDragSeconds);

/// One line for each row, the top one first, and one character for each grid: a plain piece's colour; - | B F S for
/// the row, column, bomb, butterfly and colour bomb pieces; # for any other cell; . for none; a blank for a hole.
std::string Picture();

}  // namespace Drive::Boards
