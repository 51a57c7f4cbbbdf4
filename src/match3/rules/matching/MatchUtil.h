#pragma once

#include "match3/rules/matching/ColorMap.h"
#include "match3/rules/matching/MatchResult.h"

/// The pure match search. It knows nothing of the board but a map of colours.
namespace Zorvik::Match3Core::MatchUtil {

/// Cells from `first` to `last`, corners included.
struct Area {
  GridPosition first;
  GridPosition last;
};

/// Runs the five passes below in their order. A cell belongs to one match at most, so the earlier patterns win.
std::vector<MatchResult> GetMatchResult(ColorMap grids);
/// The same for the matches whose scan starts within `area`. A match takes only cells of its colour that touch one
/// another, so when `area` holds every such cell that a piece reaches, that piece's match is found as on the whole
/// board.
std::vector<MatchResult> GetMatchResult(ColorMap grids, const Area& area);
/// The box around the cells of its colour that `pos` reaches from neighbour to neighbour: searching it finds the match
/// at `pos` at the cost of a few cells rather than of the board.
Area ReachOf(const ColorMap& board, GridPosition pos);
/// Whether that one cell lies in a line of three or a square: far cheaper than a search.
bool IsInPattern(const ColorMap& board, GridPosition pos);

// Each pass scans from the bottom left, row by row, appends what it finds and clears those cells in `board`.
/// Five or more in a line.
void GetSameMatch(ColorMap& board, std::vector<MatchResult>& result);
/// An L, a T or a cross.
void GetBombMatch(ColorMap& board, std::vector<MatchResult>& result);
/// A square of four.
void GetButterflyMatch(ColorMap& board, std::vector<MatchResult>& result);
/// Four in a line.
void GetLineMatch(ColorMap& board, std::vector<MatchResult>& result);
/// Three in a line.
void GetNormalMatch(ColorMap& board, std::vector<MatchResult>& result);

}  // namespace Zorvik::Match3Core::MatchUtil
