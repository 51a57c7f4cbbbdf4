/*
 * Draws boards as text, runs the match search on them and compares the matches with expected text
 * or points. MapOf turns a picture into a colour map and Found writes the matches in the order the
 * search gives them, so that order is tested too. The last test needs no expected values: it holds
 * the search limited to ReachOf against the search of the whole board, on boards from a fixed
 * seed.
 */
#include "match3/rules/matching/MatchUtil.h"

#include <random>

#include "engine/base/Strings.h"
#include "support/engine/EngineTest.h"

namespace Zorvik {
namespace {

/// Rows from the top, divided by blanks. A digit is a colour and a dot is none.
ColorMap MapOf(std::string_view picture) {
  // The first row sets the width, so a picture needs at least one row and all its rows must be
  // equally long.
  const auto rows = SplitWords(picture);
  ColorMap map(std::ssize(rows), std::ssize(rows[0]));
  for (int row = 0; row < map.Rows(); ++row) {
    for (int column = 0; column < map.Columns(); ++column) {
      // The picture starts at the top but row 0 is the bottom: with three rows, row 0 reads
      // rows[2].
      const char mark = rows[map.Rows() - 1 - row][column];
      if (mark != '.') map.Set({row, column}, static_cast<ColorType>(mark - '0'));
    }
  }
  return map;
}

/// Each match as its type, its size and its combine point.
std::string Found(std::string_view picture) {
  std::string text;
  for (const MatchResult& match : MatchUtil::GetMatchResult(MapOf(picture))) {
    text += fmt::format("{}{} {} at {},{}", text.empty() ? "" : "; ", match.matchType, match.matchedPoints.size(),
                        match.combinePoint.row, match.combinePoint.column);
  }
  return text;
}

using MatchUtilTest = EngineTest;

// With no dragged piece, a line of four or more combines at index length / 2, so 4 gives 2 and 6
// gives 3, while a three combines at its start. A row of four is a v_line and a column of four an
// h_line. Where shapes touch, the stronger takes its cells first: in "....000 00000.." the five
// goes first and the row above is still a normal three.
TEST_F(MatchUtilTest, FindsEachPatternInItsOrderOfPrecedence) {
  const std::pair<const char*, const char*> cases[] = {
      {"..... 00.00 11011", ""},
      {"1000", "normal 3 at 0,1"},
      {"0000", "v_line 4 at 0,2"},
      {"0 0 0 0", "h_line 4 at 2,0"},
      {"00000", "same 5 at 0,2"},
      {"0 0 0 0 0 0", "same 6 at 3,0"},
      {"..0.. ..0.. 00000", "same 7 at 0,2"},
      {"..0.. 00000 ..0..", "same 7 at 1,2"},
      {"....000 00000..", "same 5 at 0,2; normal 3 at 1,4"},
      {"0.. 0.. 000", "bomb 5 at 0,0"},
      {".0. .0. 000", "bomb 5 at 0,1"},
      {".0. 000 .0.", "bomb 5 at 1,1"},
      {"0.. 00. 000", "bomb 6 at 0,0"},
      {"000 000 000", "bomb 9 at 0,0"},
      {"00 00", "butterfly 4 at 0,0"},
      {"000 000", "butterfly 6 at 0,0"},
      {"..00 0000", "butterfly 6 at 0,2"},
      {"22.1111 22..333", "butterfly 4 at 0,0; v_line 4 at 1,5; normal 3 at 0,4"},
  };
  for (const auto& [picture, expected] : cases) EXPECT_EQ(Found(picture), expected) << picture;
}

TEST_F(MatchUtilTest, ListsARunsStartLastAndAThreesStartFirst) {
  using Points = std::vector<GridPosition>;
  // The 5s lie in row 0 and come first because a line of four goes before a three.
  const auto matches = MatchUtil::GetMatchResult(MapOf("444. 5555"));
  ASSERT_EQ(matches.size(), 2u);
  EXPECT_EQ(matches[0].color, ColorType::color5);
  EXPECT_EQ(matches[0].matchedPoints, (Points{{0, 1}, {0, 2}, {0, 3}, {0, 0}}));
  EXPECT_EQ(matches[1].matchedPoints, (Points{{1, 0}, {1, 1}, {1, 2}}));
}

// The move search looks only at what a swapped piece reaches; it must find what a search of the whole board finds.
TEST_F(MatchUtilTest, TheCellsThatAPieceReachesHoldItsWholeMatch) {
  constexpr int kSide = 12;
  constexpr int kBoards = 40;
  // The standard fixes the sequence of mt19937 for a seed, so a failing board number means the
  // same board on each run.
  std::mt19937 dice(7);
  const auto matchAt = [](const std::vector<MatchResult>& matches, GridPosition pos) {
    const auto match = std::ranges::find_if(matches, [pos](const MatchResult& each) { return each.Contains(pos); });
    // The text holds the points in their order, so a match with the same cells listed differently
    // counts as a difference.
    return match == matches.end() ? std::string("none")
                                  : fmt::format("{} {} at {}: {}", match->matchType, match->color, match->combinePoint,
                                                fmt::join(match->matchedPoints, " "));
  };
  for (int board = 0; board < kBoards; ++board) {
    ColorMap map(kSide, kSide);
    // Three colours and some holes make long runs, crosses and squares that touch one another.
    for (int row = 0; row < kSide; ++row) {
      for (int column = 0; column < kSide; ++column) {
        const int roll = static_cast<int>(dice() % 7);
        // Rolls 0 to 5 halve to colours 0, 1 and 2, two rolls each; a 6 leaves a hole.
        if (roll < 6) map.Set({row, column}, static_cast<ColorType>(roll / 2));
      }
    }
    const auto whole = MatchUtil::GetMatchResult(map);
    for (int row = 0; row < kSide; ++row) {
      for (int column = 0; column < kSide; ++column) {
        const GridPosition pos{row, column};
        // Holes and unmatched pieces are compared as well: both searches must say "none" there.
        EXPECT_EQ(matchAt(MatchUtil::GetMatchResult(map, MatchUtil::ReachOf(map, pos)), pos), matchAt(whole, pos))
            << fmt::format("board {} at {}", board, pos);
      }
    }
  }
}

}  // namespace
}  // namespace Zorvik
