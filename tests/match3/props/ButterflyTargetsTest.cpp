/*
 * Checks which grid a butterfly picks as its target when stones, or stones and a colour, are the
 * goals. Two tests draw 2000 targets from a seeded random source and compare shares, while the
 * last one swaps two butterflies and follows the reservations that the prop manager holds during
 * the flight. The levels are sketches whose top row is overwritten with stones.
 */
#include "match3/props/butterfly/ButterflyTargets.h"

#include <iterator>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/platform/Random.h"
#include "match3/board/Grid.h"
#include "match3/props/PropManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

// Rows count from the bottom, so the first line of a nine-line sketch is row 8.
constexpr int kTop = 8;

/// Cells along the top row from its left end, where an empty name keeps the plain piece; stones are the only goal.
Sketch WithStones(const std::map<GridPosition, char>& pieces, const std::vector<std::string>& stones) {
  Sketch sketch = NineByNine(pieces);
  std::istringstream words(sketch.rows.front());
  std::vector<std::string> top{std::istream_iterator<std::string>(words), {}};
  for (std::size_t column = 0; column < stones.size(); ++column) {
    // The index is not checked against the row, so pass at most nine names.
    if (!stones[column].empty()) top[column] = stones[column];
  }
  sketch.rows.front() = fmt::format("{}", fmt::join(top, " "));
  sketch.goals = "[target_stone_0_auto]";
  return sketch;
}

class ButterflyTargetsTest : public LevelTest {};

// The order is that of AllGrids, so compare the result without regard to order.
std::vector<GridPosition> Reserved() {
  std::vector<GridPosition> reserved;
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    if (Managers::propManager->HasSelectedByButterfly(grid->gridPosition)) reserved.push_back(grid->gridPosition);
  }
  return reserved;
}

TEST_F(ButterflyTargetsTest, TheWeakestStonesAreTheTargetInSixChoicesOfTen) {
  Start(WithStones({}, {"stone_3", "stone_1", "stone_2", "stone_1"}));
  Random::Seed(3);
  constexpr int kChoices = 2000;
  std::map<int, int> byColumn;
  for (int i = 0; i < kChoices; ++i) {
    const GridPosition target = ButterflyTargets::GetTargetGridPosition({0, 0});
    ASSERT_EQ(target.row, kTop);
    ++byColumn[target.column];
  }
  // Being sorted by key, the map must hold exactly columns 0 to 3, so stronger stones are still
  // chosen at times. This comes before the sum below, where operator[] would add a missing column.
  EXPECT_THAT(byColumn, testing::ElementsAre(testing::Key(0), testing::Key(1), testing::Key(2), testing::Key(3)));
  EXPECT_NEAR((byColumn[1] + byColumn[3]) / double(kChoices), 0.6, 0.04);
}

// A goal that had nothing to offer goes to the end of the goals' list, and so loses the ties with the others.
TEST_F(ButterflyTargetsTest, AGoalWithoutCandidatesLosesItsTiesAfterwards) {
  using enum GoalType;
  const GridPosition stone{kTop, 0};
  Sketch sketch = WithStones({}, {"stone_1"});
  sketch.goals = "[target_stone_0]1[target_stone_0][target_s1]1[target_s1]";
  Start(sketch);
  Random::Seed(5);
  // The list does not follow the order of the goals text: the colour comes first here, and the
  // test needs that start.
  ASSERT_THAT(Managers::goalManager->AllColcetTypes(), testing::ElementsAre(color1, stone0));

  std::vector<Ref<Grid>> reds;
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    if (grid->GetColorType() == ColorType::color1) reds.push_back(grid);
  }
  ASSERT_FALSE(reds.empty());
  // Locking every red piece leaves color1 without a candidate, so the stone must be chosen until
  // the list is reordered. A choice need not try color1 first, hence up to 20 attempts.
  for (const Ref<Grid>& grid : reds) grid->SetLockType(LockReasonType::prop_range);
  for (int i = 0; i < 20 && Managers::goalManager->AllColcetTypes().front() == color1; ++i) {
    EXPECT_EQ(ButterflyTargets::GetTargetGridPosition({0, 0}), stone);
  }
  ASSERT_THAT(Managers::goalManager->AllColcetTypes(), testing::ElementsAre(stone0, color1));
  // With the reds free again both goals can offer a target, and the share below shows that the
  // stone now wins as the front goal: about 1200 of 2000.
  for (const Ref<Grid>& grid : reds) grid->SetLockType(LockReasonType::none);

  constexpr int kChoices = 2000;
  int stoneChoices = 0;
  for (int i = 0; i < kChoices; ++i) stoneChoices += ButterflyTargets::GetTargetGridPosition({0, 0}) == stone;
  EXPECT_NEAR(stoneChoices / double(kChoices), 0.6, 0.04);
}

TEST_F(ButterflyTargetsTest, ThreeButterfliesOfAPairReserveThreeStonesAndTakeThemAll) {
  const std::vector<GridPosition> stones{{kTop, 2}, {kTop, 4}, {kTop, 6}};
  Start(WithStones({{{0, 0}, 'F'}, {{0, 1}, 'F'}}, {"", "", "stone_1", "", "stone_1", "", "stone_1"}));
  Swap({0, 0}, {0, 1});
  // Stepping frame by frame stops at the first frame with a reservation, so all three must have
  // been made together by then.
  for (int frame = 0; Reserved().empty(); ++frame) {
    ASSERT_LT(frame, 60) << "no butterfly took off";
    Step();
  }
  EXPECT_THAT(Reserved(), testing::UnorderedElementsAreArray(stones));
  WaitForRest();
  // A reservation must not outlive its flight, or the grid would stay marked as taken.
  EXPECT_THAT(Reserved(), testing::IsEmpty());
  for (const GridPosition pos : stones) EXPECT_FALSE(At(pos.row, pos.column).GetCell(CellType::stone));
}

}  // namespace
}  // namespace Zorvik
