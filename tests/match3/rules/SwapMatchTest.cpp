/*
 * Swaps pieces on boards that get no refill and compares the whole board at rest, along with the
 * moves left. A swap that matches costs one move and may leave a special piece; one that matches
 * nothing is undone and costs none.
 */
#include <gmock/gmock.h>

#include "UnfedBoards.h"
#include "match3/rules/turn/StepManager.h"

namespace Zorvik {
namespace {

using testing::ElementsAreArray;

using SwapMatchTest = LevelTest;

TEST_F(SwapMatchTest, EachShapeMakesItsPieceWhereTheDraggedPieceLanded) {
  struct Case {
    const char* shape;
    std::vector<std::string> before;
    GridPosition from, to;
    std::vector<std::string> after;
  };
  // In the L, the dragged 0 lands on 2,1 and five 0s go. The B made there falls to 0,1, and the 4
  // left at 2,0 slides down beside it into 1,1, which gives 1423 over 2B31.
  const Case cases[] = {
      {"three in a row", {"0 0 4 1", "1 2 0 3"}, {0, 2}, {1, 2}, {"...1", "1243"}},
      {"four in a row", {"0 4 0 0 3", "1 0 2 1 4"}, {0, 1}, {1, 1}, {".|..3", "14214"}},
      {"five in a row", {"0 0 4 0 0", "1 2 0 3 4"}, {0, 2}, {1, 2}, {"..S..", "12434"}},
      {"four in a column", {"0 1", "4 0", "0 2", "0 3", "1 2"}, {3, 1}, {3, 0}, {"..", ".4", "12", "-3", "12"}},
      {"an L", {"0 4 0 0", "1 0 2 3", "2 0 3 1"}, {2, 0}, {2, 1}, {"....", "1423", "2B31"}},
      {"a square", {"0 0 3", "0 4 0", "1 2 3"}, {1, 2}, {1, 1}, {"..3", ".F4", "123"}},
  };
  for (const Case& swap : cases) {
    Start(Unfed(swap.before));
    // Read again after each Start, since every case begins a new level.
    const int moves = Managers::stepManager->LeftSteps();
    Swap(swap.from, swap.to);
    WaitForRest();
    EXPECT_THAT(Rows(), ElementsAreArray(UnfedPicture(swap.after))) << swap.shape;
    EXPECT_EQ(Managers::stepManager->LeftSteps(), moves - 1) << swap.shape;
  }
}

TEST_F(SwapMatchTest, ASwapThatMatchesNothingGoesBackAndCostsNothing) {
  Start(Unfed({"0 1 2", "3 4 0"}));
  const int moves = Managers::stepManager->LeftSteps();
  // The bottom row would become 4 3 0, which matches nothing in either direction.
  Swap({0, 0}, {0, 1});
  WaitForRest();
  EXPECT_THAT(Rows(), ElementsAreArray(UnfedPicture({"012", "340"})));
  EXPECT_EQ(Managers::stepManager->LeftSteps(), moves);
}

}  // namespace
}  // namespace Zorvik
