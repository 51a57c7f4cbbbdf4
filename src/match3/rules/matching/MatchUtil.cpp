/*
 * Sorts the coloured cells of a map into matches, trying the patterns from five in a run down to
 * three. Scan walks the cells row by row, asks one pattern function at a time and blanks the cells
 * of each match it gets, so a cell belongs to one match at most. The pattern functions measure
 * runs with Reach and Walk, and the larger ones gather extra cells in the shared Marks.
 * IsInPattern and ReachOf only read the map: one tells whether a cell takes part in a pattern, the
 * other how far its colour extends.
 */
#include "match3/rules/matching/MatchUtil.h"

#include <algorithm>
#include <initializer_list>

#include "core/singleton/Singleton.h"
#include "engine/base/Log.h"

namespace Zorvik::Match3Core::MatchUtil {
namespace {

using Points = std::vector<GridPosition>;
using Steps = std::initializer_list<GridPosition>;
using Pos = GridPosition;

/// A mark for each cell, with which a match collects its extra cells. One set serves every search.
class Marks final : public Singleton<Marks> {
public:
  // Hands out the same object each time, so a new call wipes the marks of the previous one. Finish
  // with one match before the next is begun. A change of board size is logged and then adopted.
  static Marks& ClearedFor(const ColorMap& board) {
    Marks& marks = Instance();
    if (!marks.marked_.empty() && (marks.rows_ != board.Rows() || marks.columns_ != board.Columns())) {
      Log::Warning("初始化 InitTempArray Error，{},{} / {},{}", board.Rows(), board.Columns(), marks.rows_,
                   marks.columns_);
    }
    marks.rows_ = board.Rows();
    marks.columns_ = board.Columns();
    marks.marked_.assign(board.Rows() * board.Columns(), false);
    return marks;
  }

  // The index is not checked, so the position must be on the board. A cell of {2, 3} on a board of
  // 9 columns has the index 2 * 9 + 3 = 21.
  bool Has(Pos pos) const { return marked_[pos.row * columns_ + pos.column]; }
  void Add(const Points& points) {
    for (const Pos pos : points) marked_[pos.row * columns_ + pos.column] = true;
  }

  /// Appends the marked cells that the match lacks, in scan order.
  void CollectInto(MatchResult& match) const {
    for (int index = 0; index < rows_ * columns_; ++index) {
      const Pos pos{index / columns_, index % columns_};
      if (marked_[index] && !match.Contains(pos)) match.matchedPoints.push_back(pos);
    }
  }

private:
  int rows_ = 0;
  int columns_ = 0;
  std::vector<bool> marked_;
};

/// How many cells of its own colour follow `start` in that direction.
int Reach(const ColorMap& board, Pos start, Pos step) {
  // The start must be coloured. Off the board At gives `none`, which ends the walk for a real
  // colour but would match a start of `none` without end.
  const ColorType color = board.At(start);
  int count = 0;
  for (Pos pos = start + step; board.At(pos) == color; pos = pos + step) ++count;
  return count;
}

int RunLength(const ColorMap& board, Pos start, Pos axis) {
  // The start is counted once, between its two sides: in the middle of five equal cells this is 2
  // + 1 + 2 = 5.
  return Reach(board, start, axis * -1) + 1 + Reach(board, start, axis);
}

/// Those cells themselves, direction by direction and the nearest first.
Points Walk(const ColorMap& board, Pos start, Steps steps) {
  // The start itself is not in the result, so callers add it.
  Points points;
  for (const Pos step : steps) {
    for (int i = 1, count = Reach(board, start, step); i <= count; ++i) points.push_back(start + step * i);
  }
  return points;
}

/// The axis along which `start` lies in a run of at least that length, the horizontal first; `none` for neither.
Pos FindRun(const ColorMap& board, Pos start, int length) {
  // The order decides for a cell that lies in two runs: the horizontal one is taken even if the
  // vertical one is longer.
  for (const Pos axis : {Pos::right, Pos::up}) {
    if (RunLength(board, start, axis) >= length) return axis;
  }
  return Pos::none;
}

MatchResult MatchOfWalks(MatchType type, const ColorMap& board, Pos start, Steps steps) {
  MatchResult match{type, board.At(start), start, Walk(board, start, steps)};
  match.matchedPoints.push_back(start);
  return match;
}

/// The scan meets a run at its first cell, so the middle lies half its length further on.
MatchResult MatchOfRun(MatchType type, const ColorMap& board, Pos start, Pos axis) {
  MatchResult match = MatchOfWalks(type, board, start, {axis * -1, axis});
  // A run of four from column 2 gives 2 + 4 / 2 = 4, its third cell; a run of five from there also
  // gives 4, its exact middle.
  match.combinePoint = start + axis * (static_cast<int>(match.matchedPoints.size()) / 2);
  return match;
}

/// The other three cells of the square between `start` and `start + corner`, if all are of its colour.
Points Square(const ColorMap& board, Pos start, Pos corner) {
  const ColorType color = board.At(start);
  // For the start {2, 3} and the corner topRight, these are {3, 4}, {2, 4} and {3, 3}. Off the
  // board At gives `none`, so a square over the edge fails the test below.
  const Pos opposite = start + corner, beside{start.row, opposite.column}, above{opposite.row, start.column};
  if (board.At(opposite) != color || board.At(beside) != color || board.At(above) != color) return {};
  return {opposite, beside, above};
}

// The four possible squares that share the start. Those that are not complete add nothing.
void MarkSquaresAround(const ColorMap& board, Pos start, Marks& marks) {
  for (const Pos corner : {Pos::topRight, Pos::topLeft, Pos::bottomRight, Pos::bottomLeft}) {
    marks.Add(Square(board, start, corner));
  }
}

/// Marks the match, and every line of two or more further cells that crosses one of its own.
Marks& MarkWithTouchingRuns(const ColorMap& board, const MatchResult& match) {
  Marks& marks = Marks::ClearedFor(board);
  marks.Add(match.matchedPoints);
  // Only the match's own cells are walked, not those added on the way, so lines that merely touch
  // an added line are not followed.
  for (const Pos pos : match.matchedPoints) {
    for (const Pos axis : {Pos::up, Pos::right}) {
      Points run = Walk(board, pos, {axis, axis * -1});
      // What is already marked goes first, so the match's own line yields nothing new. Two new
      // cells and the crossing one make a line of three, whether both lie on one side or one on
      // each; a single new cell is left out.
      std::erase_if(run, [&](Pos cell) { return marks.Has(cell); });
      if (run.size() >= 2) marks.Add(run);
    }
  }
  return marks;
}

// Each of these gives the match of its pattern that starts at a coloured cell, or one without cells.

MatchResult SameAt(const ColorMap& board, Pos start) {
  const Pos axis = FindRun(board, start, 5);
  if (axis == Pos::none) return {};
  MatchResult match = MatchOfRun(MatchType::same, board, start, axis);
  // The run comes first in the list and the extra cells follow. The combine point was set from the
  // run alone and is not affected by them.
  MarkWithTouchingRuns(board, match).CollectInto(match);
  return match;
}

MatchResult BombAt(const ColorMap& board, Pos start) {
  // The start has to be the cell where both lines cross, since each of them is measured through
  // it. At the foot of an L of three by three both lengths are 3, while the other four cells have
  // 3 one way and 1 the other.
  if (RunLength(board, start, Pos::right) < 3 || RunLength(board, start, Pos::up) < 3) return {};
  MatchResult match = MatchOfWalks(MatchType::bomb, board, start, {Pos::left, Pos::right, Pos::down, Pos::up});
  Marks& marks = MarkWithTouchingRuns(board, match);
  MarkSquaresAround(board, start, marks);
  marks.CollectInto(match);
  return match;
}

MatchResult ButterflyAt(const ColorMap& board, Pos start) {
  // One corner is enough: the scan goes up through rows and columns, so it meets a square at its
  // lowest row and column, from where the square lies to the top right.
  if (Square(board, start, Pos::topRight).empty()) return {};
  MatchResult match{MatchType::butterfly, board.At(start), start, {}};
  Marks& marks = Marks::ClearedFor(board);
  marks.Add({start});
  MarkSquaresAround(board, start, marks);
  marks.CollectInto(match);

  // Unlike the touching runs above, this takes even a single cell in line with the match, so a
  // square with one more cell beside it gives five. The marks are collected only after the loop,
  // because adding to the list during it would break the iteration.
  for (const Pos pos : match.matchedPoints) marks.Add(Walk(board, pos, {Pos::left, Pos::right, Pos::down, Pos::up}));
  marks.CollectInto(match);
  return match;
}

MatchResult LineAt(const ColorMap& board, Pos start) {
  // Accepts longer runs as well. In GetMatchResult those of five or more are gone by now, taken
  // and blanked by SameAt.
  const Pos axis = FindRun(board, start, 4);
  if (axis == Pos::none) return {};
  return MatchOfRun(axis == Pos::up ? MatchType::h_line : MatchType::v_line, board, start, axis);
}

MatchResult NormalAt(const ColorMap& board, Pos start) {
  const Pos axis = FindRun(board, start, 3);
  if (axis == Pos::none) return {};
  MatchResult match{MatchType::normal, board.At(start), start, Walk(board, start, {axis * -1, axis})};
  // Here the start goes to the front and stays the combine point, whereas the other runs place the
  // point in their middle.
  match.matchedPoints.insert(match.matchedPoints.begin(), start);
  return match;
}

using MatchAt = MatchResult (*)(const ColorMap&, Pos);

// The last cell is part of the area, hence the -1: a board of 9 by 9 ends at {8, 8}.
Area Whole(const ColorMap& board) {
  return {{0, 0}, {board.Rows() - 1, board.Columns() - 1}};
}

// The area limits only where a match may start. The pattern functions read the whole board, so a
// match found at its edge can hold cells outside it, and those are blanked too.
void Scan(ColorMap& board, std::vector<MatchResult>& result, MatchAt matchAt, const Area& area) {
  for (int row = area.first.row; row <= area.last.row; ++row) {
    for (int column = area.first.column; column <= area.last.column; ++column) {
      if (board.At({row, column}) == ColorType::none) continue;
      MatchResult match = matchAt(board, {row, column});
      if (match.matchedPoints.empty()) continue;
      // Blanking is what keeps later cells and later patterns from using these again. It comes
      // before the move below, which empties the match.
      for (const Pos pos : match.matchedPoints) board.Set(pos, ColorType::none);
      result.push_back(std::move(match));
    }
  }
}

}  // namespace

std::vector<MatchResult> GetMatchResult(ColorMap grids) {
  const Area whole = Whole(grids);
  return GetMatchResult(std::move(grids), whole);
}

std::vector<MatchResult> GetMatchResult(ColorMap grids, const Area& area) {
  std::vector<MatchResult> result;
  // The order is the ranking. A run of five also passes the tests for four and for three, so with
  // LineAt in front it would become a line instead of a `same`.
  for (const MatchAt matchAt : {SameAt, BombAt, ButterflyAt, LineAt, NormalAt}) Scan(grids, result, matchAt, area);
  return result;
}

bool IsInPattern(const ColorMap& board, GridPosition pos) {
  if (board.At(pos) == ColorType::none) return false;
  const std::array corners{Pos::topRight, Pos::topLeft, Pos::bottomRight, Pos::bottomLeft};
  // Each of the five patterns contains a run of three or a square, so these two tests cover them
  // all. The position may be any cell of the pattern, hence all four corners.
  return FindRun(board, pos, 3) != Pos::none ||
         std::ranges::any_of(corners, [&](Pos corner) { return !Square(board, pos, corner).empty(); });
}

// A flood fill over equal neighbours, diagonals excluded, that returns the box around all cells
// reached. From {2, 3} with {2, 4} and {3, 4} of its colour, the box goes from {2, 3} to {3, 4}.
// An uncoloured cell gives the box of itself alone.
Area ReachOf(const ColorMap& board, GridPosition pos) {
  const ColorType color = board.At(pos);
  Area box{pos, pos};
  if (color == ColorType::none) return box;
  const auto indexOf = [&board](GridPosition at) { return at.row * board.Columns() + at.column; };
  std::vector<bool> isReached(board.Rows() * board.Columns());
  std::vector<GridPosition> reached{pos};
  isReached[indexOf(pos)] = true;
  // The list serves as the queue and grows inside the loop. An index stays valid when it
  // reallocates; an iterator would not.
  for (std::size_t next = 0; next < reached.size(); ++next) {
    const GridPosition at = reached[next];
    box.first = {std::min(box.first.row, at.row), std::min(box.first.column, at.column)};
    box.last = {std::max(box.last.row, at.row), std::max(box.last.column, at.column)};
    for (const GridPosition step : {GridPosition::down, GridPosition::left, GridPosition::right, GridPosition::up}) {
      const GridPosition beside = at + step;
      // The colour is tested first and guards the index: a place off the board is `none`, differs
      // from the colour and never reaches isReached.
      if (board.At(beside) != color || isReached[indexOf(beside)]) continue;
      // Marked when queued, not when visited, so a cell with two reached neighbours is listed
      // once.
      isReached[indexOf(beside)] = true;
      reached.push_back(beside);
    }
  }
  return box;
}

// Blanks the matched cells in the caller's map. This one and the four below give what
// GetMatchResult gives if they are called on one map in the order in which they stand here.
void GetSameMatch(ColorMap& board, std::vector<MatchResult>& result) {
  Scan(board, result, SameAt, Whole(board));
}

void GetBombMatch(ColorMap& board, std::vector<MatchResult>& result) {
  Scan(board, result, BombAt, Whole(board));
}

void GetButterflyMatch(ColorMap& board, std::vector<MatchResult>& result) {
  Scan(board, result, ButterflyAt, Whole(board));
}

void GetLineMatch(ColorMap& board, std::vector<MatchResult>& result) {
  Scan(board, result, LineAt, Whole(board));
}

void GetNormalMatch(ColorMap& board, std::vector<MatchResult>& result) {
  Scan(board, result, NormalAt, Whole(board));
}

}  // namespace Zorvik::Match3Core::MatchUtil
