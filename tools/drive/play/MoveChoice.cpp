/*
 * Picks the player's next move by giving a worth to the possible swaps and taps and keeping the
 * best. `ChooseMove` takes one map of the standing colours, then asks `OfSwap` about the
 * neighbours of each swapable grid and `OfFiring` about taps on special pieces. These work out
 * which grids would be hit and leave the value of a hit to `Appraisal`. Nothing here changes the
 * board.
 */
#include "drive/play/MoveChoice.h"

#include "drive/play/Appraisal.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/WallManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/matching/MatchUtil.h"
#include "match3/rules/turn/StepManager.h"

namespace Drive {
namespace {

using namespace Zorvik;
using namespace Appraisal;

// Worths are scaled by 0.92 to 1.08. So 9 can beat 10 (9.72 against 9.2), but 8 cannot, as it
// reaches 8.64 at most.
constexpr float kWhim = 0.08f;
/// The share of a special piece's worth that is lost by firing it: it might have found a partner or a better place.
constexpr float kSpendingLoss = 0.5f;
// Added once, however many special pieces stand beside the new one.
constexpr float kPartnerBonus = 12;
constexpr int kBombRadius = 2;
constexpr int kDoubleBombRadius = 3;
constexpr int kDoubleButterflies = 3;

bool HasLaterMove() {
  return Managers::stepManager->LeftSteps() > 1;
}

// Yields positions of existing grids, so discs and stripes are cut off at the board's edge by
// themselves.
Area GridsWhere(const std::function<bool(const Grid&)>& holds) {
  Area area;
  for (const auto& grid : Managers::board->AllGrids()) {
    if (holds(*grid)) area.insert(grid->gridPosition);
  }
  return area;
}

// The extra 0.4 rounds the shape. Radius 1 reaches below 1.4 and leaves out the diagonal at 1.41;
// radius 2 takes in an offset of (2, 1) at 2.24 but not (2, 2) at 2.83.
Area Disc(GridPosition centre, int radius) {
  return GridsWhere([=](const Grid& grid) { return grid.gridPosition.GetEuclideanDistance(centre) < radius + 0.4f; });
}

/// So many rows and so many columns through the centre; each 0, 1 or 3.
Area Stripes(GridPosition centre, int rows, int columns) {
  // Doubling avoids halves: for 3 rows, offset 1 gives 2 < 3 and is in, offset 2 gives 4 and is
  // out. For 0 rows even offset 0 fails, so no row is hit.
  return GridsWhere([=](const Grid& grid) {
    const GridPosition offset = grid.gridPosition - centre;
    return 2 * std::abs(offset.row) < rows || 2 * std::abs(offset.column) < columns;
  });
}

Area PiecesOf(ColorType color) {
  return GridsWhere([=](const Grid& grid) { return grid.GetMatchedColor() == color; });
}

/// Of a line, a bomb or a butterfly.
Area Reach(CellType tool, GridPosition pos) {
  if (tool == CellType::tool_bomb) return Disc(pos, kBombRadius);
  // The comparisons turn into 1 or 0, giving one row or one column.
  if (IsLineTool(tool)) return Stripes(pos, tool == CellType::tool_row, tool == CellType::tool_col);
  // What is left is taken for a butterfly, so a colour bomb must not come here; both callers
  // handle it before. The neighbours may lie off the board, which an `Area` allows.
  Area area{BestTarget()};
  for (const GridPosition side : GridPosition::fourNeighbours) area.insert(pos + side);
  return area;
}

// Can be negative: a piece worth 8 to own costs 4 to fire. On the last move keeping it is worth
// nothing, so the cost is dropped.
float OfSpending(CellType tool) {
  return OfGoal(Managers::goalManager->GoalOf(tool)) - (HasLaterMove() ? kSpendingLoss * OfOwning(tool) : 0);
}

float OfFiring(CellType tool, GridPosition from, GridPosition to, ColorType partnerColor) {
  Area area = tool == CellType::tool_same ? PiecesOf(partnerColor) : Reach(tool, to);
  // The grid that the piece starts from earns nothing, though it often lies in reach. For taps
  // that is the centre itself.
  area.erase(from);
  return OfBlast(area, HasCloth(from) || HasCloth(to)) + OfSpending(tool);
}

Area CommonestColor() {
  Area most;
  for (int color = 0; color < kColorCount; ++color) {
    // On a tie the earlier colour stays; with no coloured piece the area is empty.
    if (Area pieces = PiecesOf(static_cast<ColorType>(color)); pieces.size() > most.size()) most = std::move(pieces);
  }
  return most;
}

/// The kinds come in the order of `CellType`: lines, the bomb, the butterfly, the colour bomb.
float OfCombining(CellType lesser, CellType greater, GridPosition pos) {
  using enum CellType;
  // The goal for the combination weighs double, on top of the blast.
  const auto blast = [pos](const Area& area, GoalType goal = GoalType::none) {
    return OfBlast(area, HasCloth(pos)) + 2 * OfGoal(goal);
  };
  // The order of the tests matters. The lesser kind being the colour bomb, the last in order,
  // means that both are; each later line relies on the pairs above it being gone.
  if (lesser == tool_same) return blast(GridsWhere([](const Grid&) { return true; }), GoalType::tool_same_same);
  if (greater == tool_same) {
    Area area;
    // Merging into a set counts a grid once, however many of the blasts overlap there.
    for (const GridPosition piece : CommonestColor()) area.merge(Reach(lesser, piece));
    if (lesser == tool_butterfly) return blast(area);
    return blast(area, lesser == tool_bomb ? GoalType::tool_same_bomb : GoalType::tool_same_line);
  }
  // The flights are each valued at the same best target.
  if (lesser == tool_butterfly) return blast(Disc(pos, 1)) + kDoubleButterflies * blast({BestTarget()});
  // The other piece goes off where the butterfly lands, not at the swap.
  if (greater == tool_butterfly) return blast(Disc(pos, 1)) + blast(Reach(lesser, BestTarget()));
  if (lesser == tool_bomb) return blast(Disc(pos, kDoubleBombRadius), GoalType::tool_bomb_bomb);
  if (greater == tool_bomb) return blast(Stripes(pos, 3, 3), GoalType::tool_bomb_line);
  // Two lines make one row and one column, whichever way they pointed.
  return blast(Stripes(pos, 1, 1), GoalType::tool_line_line);
}

float OfMaking(CellType tool, GridPosition pos) {
  // A piece made by the last move can never be fired, so it adds nothing.
  if (!IsTool(tool) || !HasLaterMove()) return 0;
  const bool hasPartner = std::ranges::any_of(GridPosition::fourNeighbours, [pos](GridPosition side) {
    const Ref<Grid> grid = Managers::board->FindGrid(pos + side);
    return grid && grid->HasProp();
  });
  return OfOwning(tool) + OfGoal(Managers::goalManager->GoalOf(tool)) + (hasPartner ? kPartnerBonus : 0);
}

/// Nothing when the exchange makes no match.
std::optional<float> OfMatches(ColorMap colors, GridPosition from, GridPosition to) {
  // The map is a copy, so the exchange does not touch the one that `ChooseMove` shares among its
  // swaps.
  colors.Exchange(from, to);
  if (!MatchUtil::IsInPattern(colors, from) && !MatchUtil::IsInPattern(colors, to)) return {};
  std::optional<float> worth;
  for (const MatchResult& match : MatchUtil::GetMatchResult(colors)) {
    // The new piece is placed where the drag ends if the match covers that grid, else where it
    // began; the place decides the partner bonus.
    worth = worth.value_or(0) + OfMatch(match.matchedPoints, match.color) +
            OfMaking(ToCellType(match.matchType), match.Contains(to) ? to : from);
  }
  return worth;
}

// Tests the far side alone; `ChooseMove` has already found the near grid swapable.
bool CanSwap(const Grid& from, const Ref<Grid>& to) {
  return to && to->IsSwapable() && Managers::wallManager->CanMove(from.gridPosition, to->gridPosition);
}

/// Nothing for a swap that would go back, or that another swap stands for.
std::optional<float> OfSwap(const ColorMap& colors, const Grid& from, const Grid& to) {
  const CellType moved = from.GetMiddleCellType();
  if (from.HasProp() && to.HasProp()) {
    const CellType other = to.GetMiddleCellType();
    return OfCombining(std::min(moved, other), std::max(moved, other), to.gridPosition) + OfSpending(moved) +
           OfSpending(other);
  }
  // The drag from the special piece's side stands for this swap, so it is not valued twice.
  if (to.HasProp()) return {};
  const auto matches = OfMatches(colors, from.gridPosition, to.gridPosition);
  if (!from.HasProp()) return matches;
  // A colour bomb needs a partner with a colour to match, the others just a layer to move into.
  if (moved == CellType::tool_same ? !to.HasMatchedCell() : !to.moveGrid) return {};
  const float firing = OfFiring(moved, from.gridPosition, to.gridPosition, to.GetColorType());
  return moved == CellType::tool_same ? firing : firing + matches.value_or(0);
}

ColorMap StandingColors() {
  ColorMap colors(Managers::board->Rows(), Managers::board->Columns());
  for (const auto& grid : Managers::board->AllGrids()) colors.Set(grid->gridPosition, grid->GetMatchedColor());
  return colors;
}

}  // namespace

// Empty when nothing had a worth.
std::optional<Move> ChooseMove(RandomSource& dice) {
  std::optional<Move> best;
  float bestWorth = 0;
  const auto consider = [&](Move move, std::optional<float> worth) {
    if (!worth) return;
    *worth *= dice.Range(1 - kWhim, 1 + kWhim);
    // The first worth is taken even at zero or below, since firing can cost more than it yields.
    // Later ones must be strictly better.
    if (best && *worth <= bestWorth) return;
    best = move;
    bestWorth = *worth;
  };

  const ColorMap colors = StandingColors();
  for (const auto& grid : Managers::board->AllGrids()) {
    if (!grid->moveGrid || !grid->IsSwapable()) continue;
    const GridPosition pos = grid->gridPosition;
    // Cleared by a swap that is allowed, even if it has no worth, since the single tap is meant
    // for a piece that cannot move.
    bool isBoxedIn = true;
    for (const GridPosition side : GridPosition::fourNeighbours) {
      const Ref<Grid> other = Managers::board->FindGrid(pos + side);
      if (!CanSwap(*grid, other)) continue;
      isBoxedIn = false;
      consider({pos, pos + side}, OfSwap(colors, *grid, *other));
    }
    if (!grid->HasProp()) continue;
    // Two taps fire any special piece but the colour bomb, which one tap fires when it cannot be swapped.
    if (const CellType tool = grid->GetMiddleCellType(); tool != CellType::tool_same) {
      consider({pos, pos, 2}, OfFiring(tool, pos, pos, ColorType::none));
    } else if (isBoxedIn) {
      consider({pos, pos, 1}, OfBlast(CommonestColor(), HasCloth(pos)));
    }
  }
  return best;
}

}  // namespace Drive
