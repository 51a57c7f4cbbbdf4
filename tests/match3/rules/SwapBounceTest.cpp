#include <gmock/gmock.h>

#include "UnfedBoards.h"
#include "match3/rules/turn/StepManager.h"

namespace Zorvik {
namespace {

using testing::ElementsAreArray;

using SwapBounceTest = LevelTest;

// A colour bomb has nothing to take the colour of in an empty grid: it goes there and comes straight back.
TEST_F(SwapBounceTest, AColourBombDraggedIntoAnEmptyGridBouncesBackForNothing) {
  Start(Unfed({"S . 1", "0 1 2"}));
  const int moves = Managers::stepManager->LeftSteps();
  Swap({1, 0}, {1, 1});
  WaitForRest();
  EXPECT_THAT(Rows(), ElementsAreArray(UnfedPicture({"S.1", "012"})));
  EXPECT_EQ(Managers::stepManager->LeftSteps(), moves);

  // The board takes the next swap.
  Swap({0, 0}, {0, 1});
  WaitForRest();
  EXPECT_THAT(Rows(), ElementsAreArray(UnfedPicture({"S.1", "012"})));
}

}  // namespace
}  // namespace Zorvik
