#include <gmock/gmock.h>

#include "UnfedBoards.h"
#include "drive/play/Invariants.h"
#include "support/game/FixtureLevels.h"

namespace Zorvik {
namespace {

using testing::ElementsAreArray;

using FallTest = LevelTest;

TEST_F(FallTest, PiecesFallAroundHolesAndWallsAlongDiagonalsAndThroughPortals) {
  struct Case {
    const char* way;
    std::vector<std::string> before;
    std::string screen;
    GridPosition from, to;
    std::vector<std::string> after;
  };
  // A column that nothing feeds from above is filled by a slide from beside it; the portal's column empties into the
  // column of its exit.
  const Case cases[] = {
      {"straight down", {"3 4 2 3", "2 1 3 4", "0 0 1 0"}, "", {0, 3}, {0, 2}, {"...3", "3424", "2131"}},
      {"around a hole", {"3 4 2 3", "2 x 3 4", "0 0 1 0"}, "", {0, 3}, {0, 2}, {"...3", "4 24", "2331"}},
      {"past a wall", {"3 4 2 3", "2 1 3 4", "0 0 1 0"}, "[bar]1,1,0,1[bar]", {0, 3}, {0, 2}, {"...3", "4124", "2331"}},
      {"through a portal", {"2 3 1", "3 4 1", "4 1 0"}, "[from]2,2,0,0[from]", {0, 1}, {0, 2}, {"..2", ".43", "304"}},
  };
  for (const Case& fall : cases) {
    Start(Unfed(fall.before, fall.screen));
    Swap(fall.from, fall.to);
    WaitForRest();
    EXPECT_THAT(Rows(), ElementsAreArray(UnfedPicture(fall.after))) << fall.way;
    EXPECT_EQ(Drive::FindBoardFault(), std::nullopt) << fall.way;
  }
}

// The player checks the whole board at every rest: nothing is left to fall, every spawn point is full, every layer
// hangs under its grid, and the count of moves holds.
TEST_F(FallTest, MovesOnABoardOfPortalsWallsAndRoadsLeaveItSound) {
  options.overlay = FixtureLevels::Folder();
  Run(fmt::format("level {}", FixtureLevels::kWays));
  EXPECT_EQ(Run("play 12").Find("moves_used")->AsInt(), 12);
}

}  // namespace
}  // namespace Zorvik
