#include <algorithm>

#include <gmock/gmock.h>

#include "match3/board/MatchGlobalConfig.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/matching/HintManager.h"
#include "match3/rules/matching/MatchManager.h"
#include "match3/rules/matching/MoveSearch.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

using HintTest = LevelTest;

// The piece below (1, 2) makes four in its row; the same piece going right makes only three.
TEST_F(HintTest, TheHintIsTheFirstOfTheMovesThatMakeTheMost) {
  Start(Sketch{.rows = {"1 2 3 4 1", "0 0 3 0 2", "2 3 0 1 4"}});
  WaitForRest();
  Game().Wait(Tuning().ShowHintDelayTime);

  const std::optional<HintGrid> hint = Managers::hintManager->GetCurrentHintGrid();
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->MatchType, MatchType::v_line);
  EXPECT_EQ(hint->CurrentPos, (GridPosition{1, 2}));
  EXPECT_EQ(hint->Direction, GridPosition::down);
  // Where the pieces of the match stand now, in the order of the match, and the one that would move last.
  EXPECT_THAT(hint->EliminateGrids,
              ElementsAre(GridPosition{1, 1}, GridPosition{1, 3}, GridPosition{1, 0}, GridPosition{0, 2}));
}

// Three pieces of each of four colours, with no move among them.
TEST_F(HintTest, ADeadBoardIsDealtAgainIntoOneWithAMoveAndNoMatch) {
  Start(Sketch{.rows = {"1 0 3 0", "1 2 1 3", "2 3 0 2"}, .colors = 4});
  const std::vector<std::string> before = Rows();
  const auto isInputAllowed = [] { return Managers::cellInputManager->AllowOperation(); };
  Game().Until([&] { return !isInputAllowed(); }, "the reshuffle");
  // The word shows for a second before the pieces move, and the player waits for them.
  Game().Wait(1 + Tuning().AnimationShuffleTime / 2);
  EXPECT_FALSE(isInputAllowed());
  Game().Until(isInputAllowed, "the dealt pieces");

  const std::vector<std::string> after = Rows();
  EXPECT_NE(after, before);
  const auto sorted = [](std::vector<std::string> rows) {
    std::string pieces = fmt::format("{}", fmt::join(rows, ""));
    std::ranges::sort(pieces);
    return pieces;
  };
  EXPECT_EQ(sorted(after), sorted(before));
  EXPECT_TRUE(MatchManager::FindMatch().empty());
  EXPECT_FALSE(MoveSearch::FindAll().empty());
}

}  // namespace
}  // namespace Zorvik
