#include "match3/board/file/LevelPlayability.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <tuple>

#include "engine/base/Error.h"
#include "match3/board/file/CellCode.h"
#include "match3/board/file/LabelString.h"

namespace Zorvik::Match3Core::LevelPlayability {
namespace {

constexpr int kMatchLength = 3;
/// While every spawn point brings one colour, each refill matches and calls the next: the board stays busy for about
/// half a second a piece, so that a run of this many keeps it from resting for about a minute. A shorter one plays.
constexpr int kRestlessRun = 100;
constexpr std::array<GridPosition, 2> kLines{GridPosition::right, GridPosition::up};

bool HasWallBetween(const LevelLayout& layout, GridPosition a, GridPosition b) {
  return std::ranges::any_of(layout.walls, [&](const TwoPosGroup& wall) {
    return (wall.Key == a && wall.Value == b) || (wall.Key == b && wall.Value == a);
  });
}

bool AreNeighbours(GridPosition a, GridPosition b) {
  const GridPosition apart = b - a;
  return std::abs(apart.row) + std::abs(apart.column) == 1;
}

/// Neighbours whose pieces the player may swap.
bool CanSwap(const LevelLayout& layout, const Cells& playable, GridPosition a, GridPosition b) {
  return AreNeighbours(a, b) && playable.contains(a) && playable.contains(b) && !HasWallBetween(layout, a, b);
}

/// Whether a piece swapped into `into` from `from` could stand in a line of three with two cells of `lined`.
bool CanLineUpAt(const Cells& lined, GridPosition into, GridPosition from) {
  for (const GridPosition step : kLines) {
    for (int first = 1 - kMatchLength; first <= 0; ++first) {
      bool fits = true;
      for (int i = first; i < first + kMatchLength && fits; ++i) {
        const GridPosition pos = into + step * i;
        fits = pos == into || (pos != from && lined.contains(pos));
      }
      if (fits) return true;
    }
  }
  return false;
}

/// The kinds that the player can swap, and those of them that match by colour, as the cell table has them.
constexpr CellType kSwappable[] = {CellType::normal,      CellType::egg,
                                   CellType::luck,        CellType::timer_bomb,
                                   CellType::tool_row,    CellType::tool_col,
                                   CellType::tool_bomb,   CellType::tool_butterfly,
                                   CellType::tool_same,   CellType::collection1,
                                   CellType::collection2, CellType::bottle,
                                   CellType::move_stone,  CellType::hard_move_stone};
constexpr CellType kMatching[] = {CellType::normal, CellType::egg, CellType::luck, CellType::timer_bomb};
constexpr CellType kSpecial[] = {CellType::tool_row, CellType::tool_col, CellType::tool_bomb, CellType::tool_butterfly,
                                 CellType::tool_same};

/// What the board holds before its first move. Chains and oil hold a piece in place, and a cover hides it.
struct StartCells {
  Cells swappable, matching, special;
};

bool IsOf(std::span<const CellType> kinds, CellType type) {
  return std::ranges::find(kinds, type) != kinds.end();
}

bool IsLayer(std::string_view entry) {
  return entry != LabelString::kNothing && entry != LabelString::kNothingAlias;
}

StartCells AtStart(const LevelData& level) {
  const LevelLayers& layers = level.NormalMapData;
  Cells covered;
  for (const CoveringEntry& cover : layers.covering) {
    for (const GridPosition pos : LevelMatrix::Area{cover.anchor, cover.rows, cover.columns}.Positions()) {
      covered.insert(pos);
    }
  }
  StartCells start;
  for (const GridPosition pos : level.playableCells) {
    const std::string& entry = layers.middle[pos];
    // An empty cell is filled by a falling piece.
    const auto code = entry == LabelString::kMiddleNull ? CellCode{.type = CellType::normal} : ParseMiddleCode(entry);
    if (!code || covered.contains(pos)) continue;
    const bool isHeld = IsLayer(layers.lock[pos]) || IsLayer(layers.oil[pos]);
    if (IsOf(kMatching, code->type)) start.matching.insert(pos);
    if (isHeld || !IsOf(kSwappable, code->type)) continue;
    start.swappable.insert(pos);
    if (IsOf(kSpecial, code->type)) start.special.insert(pos);
  }
  return start;
}

/// A first move: a swap that lines up three of the pieces there are, or one that fires a special piece.
bool HasFirstMove(const LevelData& level) {
  const StartCells start = AtStart(level);
  for (const GridPosition into : start.swappable) {
    for (const GridPosition step : GridPosition::fourNeighbours) {
      const GridPosition from = into + step;
      if (!CanSwap(level.SpecialMapData, start.swappable, into, from)) continue;
      if (start.special.contains(into)) return true;
      if (start.matching.contains(from) && CanLineUpAt(start.matching, into, from)) return true;
    }
  }
  return false;
}

std::string Place(GridPosition pos) {
  return fmt::format("row {}, column {}", pos.row, pos.column);
}

/// A swap step waits for a drag between two of its cells that are neighbours, and all of them are lit for it; a booster
/// step waits for any one of its cells.
bool CanBeCompleted(const HelpStep& step, const Cells& playable) {
  const auto holdsPiece = [&](GridPosition pos) { return playable.contains(pos); };
  const auto hasNeighbour = [&](GridPosition a) {
    return std::ranges::any_of(step.ctrlPos, [a](GridPosition b) { return AreNeighbours(a, b); });
  };
  switch (step.gt) {
    case GuideType::ClickBorad: return std::ranges::any_of(step.ctrlPos, holdsPiece);
    case GuideType::Drag:
      return !step.ctrlPos.empty() && std::ranges::all_of(step.ctrlPos, holdsPiece) &&
             (step.ctrlPos.size() == 1 || std::ranges::any_of(step.ctrlPos, hasNeighbour));
    default: return true;
  }
}

/// Why a step that could never be completed is so.
std::string StepFault(const HelpStep& step, const Cells& playable) {
  if (step.ctrlPos.empty()) return "no cell is named";
  std::string holes, named;
  for (const GridPosition pos : step.ctrlPos) {
    named += fmt::format("{}{}", named.empty() ? "" : "; ", Place(pos));
    if (!playable.contains(pos)) holes += fmt::format("{}{}", holes.empty() ? "" : "; ", Place(pos));
  }
  if (!holes.empty()) return fmt::format("{} can hold no piece", holes);
  return fmt::format("{} are not two neighbours to swap", named);
}

/// The colour and the number of the plain pieces that a script begins with; none for a point that brings random cells.
std::pair<ColorType, int> FirstRun(const std::vector<std::string_view>& codes) {
  const auto color = codes.empty() ? std::nullopt : NewCellDataController::PieceColor(codes.front());
  if (!color) return {ColorType::none, 0};
  const auto other = std::ranges::find_if(
      codes, [&](std::string_view code) { return NewCellDataController::PieceColor(code) != color; });
  return {*color, static_cast<int>(other - codes.begin())};
}

/// The colour of which every spawn point brings a restless run when the stage for so many moves left comes, or none.
ColorType OneColourEverywhere(const LevelData& level, int move) {
  const LevelLayout& layout = level.SpecialMapData;
  ColorType color = ColorType::none;
  for (const GridPosition point : layout.SpawnPointsInUse()) {
    if (!layout.HasCell(point)) continue;
    const auto [first, run] = FirstRun(level.newCellDataController.ScriptedCodes(move, point.row, point.column));
    if (run < kRestlessRun || (color != ColorType::none && first != color)) return ColorType::none;
    color = first;
  }
  return color;
}

}  // namespace

void RequireSomeMatch(const LevelData& level) {
  const LevelLayout& layout = level.SpecialMapData;
  const Cells& playable = level.playableCells;
  for (const GridPosition into : playable) {
    for (const GridPosition step : GridPosition::fourNeighbours) {
      if (!CanSwap(layout, playable, into, into + step) || !CanLineUpAt(playable, into, into + step)) continue;
      if (HasFirstMove(level)) return;
      // Obstacles that only a match or a blast opens stay shut.
      throw Error(
          "{}: no swap on this board can line up three pieces of those it holds at the start, and none fires a special "
          "piece, so it could never be played",
          LabelString::kMap);
    }
  }
  throw Error("{}: no swap on this board can line up three pieces, so it could never be played", LabelString::kMap);
}

void RequireTutorialOnTheBoard(const std::vector<HelpStep>& steps, const Cells& playable) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const HelpStep& step = steps[i];
    if (CanBeCompleted(step, playable)) continue;
    throw Error("{}, {}{}: {}, so the step could never be completed", LabelString::kHelp, LabelString::kStage, i + 1,
                StepFault(step, playable));
  }
}

void RequireRestingScripts(const LevelData& level) {
  const ColorType color = OneColourEverywhere(level, level.stepCount);
  if (color == ColorType::none) return;
  // The stage that applies at the start; a later one is used only while every stage still holds codes for the point.
  std::string_view key;
  int due = -1;
  for (const auto& [stage, move] : level.newCellDataController.Stages()) {
    if (move <= level.stepCount && move > due) std::tie(key, due) = std::pair(stage, move);
  }
  throw Error(
      "{}: every spawn point brings at least {} pieces of colour {} one after another; each match would make the "
      "next for a minute or more, so the board would not rest",
      key, kRestlessRun, ToInt(color));
}

}  // namespace Zorvik::Match3Core::LevelPlayability
