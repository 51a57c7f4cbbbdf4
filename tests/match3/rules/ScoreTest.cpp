/*
 * Checks the score report in both modes of ScoreManager: one made with true adds up points and
 * writes Score.txt when a turn ends, while the level's own manager here keeps 0 and writes
 * nothing.
 */
#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "match3/rules/goals/ScoreManager.h"
#include "match3/rules/turn/StepManager.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

using ScoreTest = LevelTest;

TEST_F(ScoreTest, TheScoreBuildReportsEachTurnToItsFile) {
  Start(Sketch{.rows = {"2 3 4 0", "0 2 3 4", "1 1 0 1"}});
  const auto scores = std::make_shared<ScoreManager>(true);
  Managers::KeepUntilCleared(scores);
  // These seven entries are all that the report lists; the three pieces matched by the swap below
  // are not among them, and that swap only brings the turn to its end.
  for (int piece = 0; piece < 6; ++piece) scores->AddScore(ScoreReason::Eliminate_Normal);
  scores->AddScore(ScoreReason::Trigger_Bomb);
  Swap({0, 3}, {0, 2});
  WaitForRest();

  const int grids = ScoreManager::ValidGridCnt();
  // A missing file becomes an empty text and fails the comparison. The report breaks its list
  // after five entries, and its two last newlines give the two empty strings at the end.
  const std::string text = Files::Read("Score.txt").value_or("");
  const auto report = Split(text, '\n');
  EXPECT_THAT(report, ElementsAre("//--------------------------------------------------//",
                                  fmt::format("第1关   当前剩余19步   得分：160 总得分：160  （{}/{}）", grids, grids),
                                  "<Piece> <Piece> <Piece> <Piece> <Piece> ", "<Piece> <Bomb> ", "", ""));
  EXPECT_EQ(scores->Score(), 160);
}

// The turn is played to its end because that is when a report would be written.
TEST_F(ScoreTest, OutsideTheScoreBuildNothingCountsAndNoFileIsWritten) {
  Start(Sketch{.rows = {"2 3 4 0", "0 2 3 4", "1 1 0 1"}});
  Managers::scoreManager->AddScore(ScoreReason::Bomb_Bomb);
  Swap({0, 3}, {0, 2});
  WaitForRest();
  EXPECT_EQ(Managers::scoreManager->Score(), 0);
  EXPECT_FALSE(Files::Exists("Score.txt"));
}

}  // namespace
}  // namespace Zorvik
