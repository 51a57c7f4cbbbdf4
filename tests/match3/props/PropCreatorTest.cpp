/*
 * Draws gifts from two creation strategies on tiny two-row boards, and checks both the place and
 * the kinds they give.
 */
#include "match3/props/PropCreator.h"

#include <set>

#include <gmock/gmock.h>

#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

constexpr int kDraws = 200;

using PropCreatorTest = LevelTest;

template <class Strategy>
PropCreator Creator() {
  // Each call makes a new creator that owns its strategy, so no state carries over between draws.
  return PropCreator(std::make_unique<Strategy>());
}

TEST_F(PropCreatorTest, AGiftTakesTheOnlyFreePlainPieceAndNeverAKindItDoesNotGive) {
  // The second line is row 0, so the only plain piece, '1', is at row 1, column 1.
  Build(Sketch{.rows = {"- 1 B", "| S F"}});
  std::set<CellType> adKinds, bonusKinds;
  for (int draw = 0; draw < kDraws; ++draw) {
    EXPECT_EQ(Creator<CreateAdRewardPropStrategy>().GetPos(), (GridPosition{1, 1}));
    EXPECT_EQ(Creator<CreateLevelCompletedPropStrategy>().GetPos(), (GridPosition{1, 1}));
    adKinds.insert(Creator<CreateAdRewardPropStrategy>().GetPropType());
    bonusKinds.insert(Creator<CreateLevelCompletedPropStrategy>().GetPropType());
  }
  using enum CellType;
  // Sets are sorted, so this demands all four kinds and no other.
  EXPECT_THAT(adKinds, testing::ElementsAre(tool_row, tool_col, tool_bomb, tool_same));
  EXPECT_THAT(bonusKinds, testing::ElementsAre(tool_row, tool_col, tool_bomb, tool_butterfly));
}

TEST_F(PropCreatorTest, ABoardWithNoFreePlainPieceGivesNoPlace) {
  // The empty grid replaces the plain piece, leaving only special ones.
  Build(Sketch{.rows = {"- . B", "| S F"}});
  EXPECT_EQ(Creator<CreateAdRewardPropStrategy>().GetPos(), std::nullopt);
  EXPECT_EQ(Creator<CreateLevelCompletedPropStrategy>().CreateProp().has_value(), false);
}

}  // namespace
}  // namespace Zorvik
