/*
 * Stands a chocolate machine in a running three-by-three board and checks that hits neither remove
 * it nor leave its grid locked, and that it grows chocolate once the falls end. PlaceMachine comes
 * first in both tests, as it opens the level and swaps out the middle piece. The end of the falls
 * is published by hand, and the growth is read from the chocolate controller's position list.
 */
#include <gmock/gmock.h>

#include "ObstaclesTest.h"
#include "match3/board/Board.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/areas/Cell_chocolate.h"
#include "match3/cells/areas/ChocolateCtrl.h"

namespace Zorvik {
namespace {

using Match3Core::Cell_chocolate_machine;
using enum EliminateReasonType;

constexpr GridPosition kMachine{1, 1};

// No level file makes the machine: it is put on the board by hand, in place of the middle piece.
class ChocolateMachineTest : public ObstaclesTest {
protected:
  Cell_chocolate_machine& PlaceMachine() {
    Open(Sketch{.rows = {"0 1 2", "1 2 0", "2 0 1"}}, true);
    WaitForRest();
    MoveGridData& layer = *CellActions::GridAt(kMachine).moveGrid;
    // The layer's pointer is emptied before the old piece goes back to the pool, so the layer
    // never points at a despawned cell.
    CellObjectPool::Instance().DespawnCell(std::exchange(layer.middleCell, nullptr));
    layer.SetMiddleCell(CellType::chocolate_machine, ColorType::none, 1, false);
    auto* machine = dynamic_cast<Cell_chocolate_machine*>(CellAt(kMachine));
    EXPECT_TRUE(machine);
    return *machine;
  }
  static std::vector<GridPosition> Chocolate() { return Managers::specialCtrlManager->chocolateCtrl().gplist; }
  static void FallsEnd() { Bus::Publish(ConstDefine::Event_OnAllFallDownComplete, 0); }
};

TEST_F(ChocolateMachineTest, NoHitRemovesItAndItsGridIsFreedAtOnce) {
  PlaceMachine();
  for (const EliminateReasonType reason : {color_around, line, bomb, same, magic_hammer, full_bomb}) {
    Hit(kMachine, reason);
    EXPECT_EQ(CellAt(kMachine)->Type(), CellType::chocolate_machine) << EnumName(reason);
    EXPECT_EQ(CellActions::GridAt(kMachine).GetLockType(), LockReasonType::none) << EnumName(reason);
  }
  Wait(kLongestDeath);
  EXPECT_EQ(CellAt(kMachine)->Type(), CellType::chocolate_machine);
  EXPECT_THAT(reports, testing::IsEmpty());
}

TEST_F(ChocolateMachineTest, ItMakesChocolateBesideItOnlyFromAPlaceItKnows) {
  Cell_chocolate_machine& machine = PlaceMachine();
  FallsEnd();
  Wait(1);
  EXPECT_THAT(Chocolate(), testing::IsEmpty()) << "it knows no place of its own";

  // Setting the middle cell by hand left the machine without a usable position, so the test
  // supplies one.
  machine.gridPosition = kMachine;
  FallsEnd();
  Wait(1);
  ASSERT_THAT(Chocolate(), testing::SizeIs(1));
  const GridPosition grown = Chocolate().front();
  // Row and column distances are summed: {0, 1} gives 1 + 0 = 1, while the diagonal {0, 0} would
  // give 2.
  EXPECT_EQ(std::abs(grown.row - kMachine.row) + std::abs(grown.column - kMachine.column), 1) << "a neighbour";
  EXPECT_EQ(CellAt(grown)->Type(), CellType::chocolate);
}

}  // namespace
}  // namespace Zorvik
