/*
 * Puts a number on what a move would gain, as a sum of fixed weights for pieces, goals, obstacles
 * and what pieces carry. OfMatch adds up the matched places and those beside them, and OfBlast
 * adds up an area that is hit; both read the board as it stands and change nothing. Goals come in
 * through OfGoal, which gives 0 for one that is not a target. The numbers mean something only
 * against each other, so a changed weight shifts every comparison it enters. Managers::board and
 * Managers::goalManager must be set before a place is appraised.
 */
#include "drive/play/Appraisal.h"

#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/cells/pieces/Cell_timer_bomb.h"
#include "match3/rules/goals/GoalManager.h"

namespace Drive::Appraisal {
namespace {

using namespace Zorvik;

constexpr float kPiece = 1;
constexpr float kColorGoal = 4;
constexpr float kGoal = 9;
constexpr float kObstacle = 3;
constexpr float kSpreadingObstacle = 5;
constexpr float kChainedSpecial = 4;
constexpr float kExtraMoves = 30;
/// For a timer bomb that would go off after this move.
constexpr float kDefusing = 150;
/// For each row above a hit, which it sets moving.
constexpr float kRowAbove = 0.06f;

float OfRemoving(CellType type, ColorType color = ColorType::none) {
  return OfGoal(Managers::goalManager->GoalOf(type, color));
}

bool IsNeeded(CellType type) {
  return std::ranges::any_of(Managers::goalManager->AllColcetTypes(),
                             [type](GoalType goal) { return GoalManager::GetCellType(goal).type == type; });
}

// A stone that a goal asks for is worth 3 + 9 = 12, and chocolate that none asks for 5.
float OfObstacle(CellType type) {
  const bool spreads = type == CellType::chocolate || type == CellType::moveoil;
  return (spreads ? kSpreadingObstacle : kObstacle) + (IsNeeded(type) ? kGoal : 0);
}

// Rests on the order of CellType: a kind added between stone and bottle becomes an obstacle here
// unless it is left out by name.
bool IsObstacle(CellType type) {
  return type >= CellType::stone && type <= CellType::bottle && type != CellType::chocolate_machine;
}

// Rows count upwards, so this searches the column above the place. The first collection met
// decides, wanted or not, and those higher up are not looked at.
bool IsUnderCollection(GridPosition pos) {
  for (++pos.row; pos.row < Managers::board->Rows(); ++pos.row) {
    const Ref<Grid> grid = Managers::board->FindGrid(pos);
    if (grid && grid->HasCollection()) return OfRemoving(grid->GetMiddleCellType()) > 0;
  }
  return false;
}

/// What clearing a place is worth, whatever stands on it.
float OfPlace(const Grid& grid, bool spreadsCloth) {
  const GridPosition pos = grid.gridPosition;
  // With 9 rows, a hit in row 0 has 8 rows above it and gains 0.48, while one in row 8 gains
  // nothing.
  float worth = kRowAbove * (Managers::board->Rows() - 1 - pos.row);
  // A jelly_bear under the jelly counts for what its goal gives, which may be 0; other jelly
  // counts as one piece.
  if (grid.GetJellyHp() > 0) worth += grid.GetCell(CellType::jelly_bear) ? OfRemoving(CellType::jelly_bear) : kPiece;
  if (spreadsCloth && !HasCloth(pos)) worth += OfRemoving(CellType::footcloth);
  return worth + (IsUnderCollection(pos) ? kGoal : 0);
}

/// What a piece carries: a label or a countdown.
float OfCarried(const Grid& grid) {
  const auto bomb = grid.GetMiddleCell().As<Cell_timer_bomb>();
  // The nearer the end, the more a bomb weighs: 150 at a countdown of 1, 30 at 5. The max keeps a
  // countdown of 0 from dividing by zero.
  return (bomb ? kDefusing / std::max(1, bomb->CountDown()) : 0) +
         (grid.GetCell(CellType::add_step5) ? kExtraMoves : 0);
}

CellType TopOf(const Grid& grid) {
  return grid.moveGrid && !grid.moveGrid->topObstacles.empty() ? grid.moveGrid->topObstacles.front()->Type()
                                                               : CellType::none;
}

// Goes from the top down: an obstacle on top takes the hit, so what lies beneath it adds nothing.
float OfHit(const Grid& grid, bool spreadsCloth) {
  if (const CellType top = TopOf(grid); top != CellType::none) return top == CellType::covering ? 0 : OfObstacle(top);
  const CellType type = grid.GetMiddleCellType();
  if (IsCollection(type)) return 0;
  const float place = OfPlace(grid, spreadsCloth);
  if (IsObstacle(type)) return OfObstacle(type) + place / 2;
  if (IsTool(type)) return kChainedSpecial + place;
  return kPiece + place + OfRemoving(CellType::normal, grid.GetColorType()) + OfCarried(grid);
}

// What a match of this colour does to a place next to it. On top, only oil and moveoil count;
// below, an obstacle that needs no blast and has either no colour or the colour of the match. A
// plain piece gives 0, as a match beside it does not clear it.
float OfHitBeside(const Grid& grid, ColorType color) {
  using enum CellType;
  if (const CellType top = TopOf(grid); top != none) return top == oil || top == moveoil ? OfObstacle(top) : 0;
  const CellType type = grid.GetMiddleCellType();
  const bool needsBlast = type == hard_stone || type == hard_move_stone;
  const bool needsOtherColor = IsColor(grid.GetColorType()) && grid.GetColorType() != color;
  if (!IsObstacle(type) || needsBlast || needsOtherColor) return 0;
  return OfObstacle(type) + OfPlace(grid, false) / 2;
}

}  // namespace

float OfGoal(GoalType goal) {
  if (!Managers::goalManager->IsTarget(goal)) return 0;
  // Both ranges rest on the order of GoalType. A wanted tool gives 18, a wanted colour 4 and any
  // other target 9.
  if (goal >= GoalType::tool_line && goal <= GoalType::tool_same_bomb) return 2 * kGoal;
  return goal <= GoalType::color5 ? kColorGoal : kGoal;
}

float OfMatch(const std::vector<GridPosition>& points, ColorType color) {
  // One matched place with cloth is enough to spread it to all the others.
  const bool spreadsCloth = std::ranges::any_of(points, &HasCloth);
  float worth = 0;
  Area beside;
  for (const GridPosition pos : points) {
    // Dereferenced at once, so every matched point must be a place on the board.
    const Grid& grid = *Managers::board->GetGrid(pos);
    if (grid.HasTopObstacle()) {
      worth += OfObstacle(TopOf(grid));
      // A place under an obstacle counts for that alone, and its neighbours are not hit from it.
      continue;
    }
    worth += kPiece + OfPlace(grid, spreadsCloth) + OfRemoving(CellType::normal, color);
    // The piece now standing here can differ in colour from the match, and then what it carries is
    // not counted.
    if (grid.GetColorType() == color) worth += OfCarried(grid);
    // Collected first and appraised afterwards, so that a place beside two matched ones counts
    // once.
    for (const GridPosition side : GridPosition::fourNeighbours) beside.insert(pos + side);
  }
  for (const GridPosition pos : beside) {
    if (const Ref<Grid> grid = Managers::board->FindGrid(pos)) worth += OfHitBeside(*grid, color);
  }
  return worth;
}

float OfBlast(const Area& area, bool spreadsCloth) {
  float worth = 0;
  for (const GridPosition pos : area) {
    // An area may reach past the edge or over a gap, where there is no grid and nothing is added.
    if (const Ref<Grid> grid = Managers::board->FindGrid(pos)) worth += OfHit(*grid, spreadsCloth);
  }
  return worth;
}

// The place where a single hit is worth most, the first one among equals. The board must have at
// least one grid, as std::ranges::max needs a range that is not empty.
GridPosition BestTarget() {
  const auto worth = [](const Ref<Grid>& grid) { return OfHit(*grid, false); };
  return std::ranges::max(Managers::board->AllGrids(), {}, worth)->gridPosition;
}

// On the same scale as the rest: a tool_row weighs as much as a needed stone, and a tool_same
// three times that.
float OfOwning(CellType tool) {
  switch (tool) {
    case CellType::tool_row:
    case CellType::tool_col: return 12;
    case CellType::tool_butterfly: return 10;
    case CellType::tool_bomb: return 24;
    case CellType::tool_same: return 36;
    default: return 0;
  }
}

bool HasCloth(GridPosition pos) {
  const Ref<Grid> grid = Managers::board->FindGrid(pos);
  return grid && grid->GetCell(CellType::footcloth);
}

}  // namespace Drive::Appraisal
