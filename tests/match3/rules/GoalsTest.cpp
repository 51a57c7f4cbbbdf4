/*
 * Feeds removal messages straight to the goals, without playing moves, and checks the counts, the
 * order of the open goals, the completion of the level and the icon that flies off. Start lays out
 * a board with its goals, Remove publishes one removal, and Left or the state manager shows the
 * effect at once, with no frame run in between.
 */
#include <gmock/gmock.h>

#include "core/ConstDefine.h"
#include "engine/scene/World.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

class GoalsTest : public LevelTest {
protected:
  // Only the message is sent: the board keeps its pieces, so a test can remove more of a kind than
  // it holds.
  static void Remove(CellType type, ColorType color = ColorType::none) {
    Bus::Publish(ConstDefine::Event_CellBeCollect, {.cellType = type, .color = color});
  }
  // -1 for a goal the level does not have, which sets it apart from a finished one at 0.
  static int Left(GoalType goal) { return Managers::goalManager->Counts().ValueOr(goal, -1); }
};

TEST_F(GoalsTest, TheLastCountReachedCompletesTheLevelAtOnceAndCountsNeverGoBelowZero) {
  Start(Sketch{.rows = {"0 1 3", "1 0 2"}, .goals = "[target_s2]2[target_s2]"});
  Remove(CellType::normal, ColorType::color2);
  EXPECT_EQ(Managers::stateManager->State, LevelState::Gaming);
  Remove(CellType::normal, ColorType::color2);
  EXPECT_EQ(Managers::stateManager->State, LevelState::Complete);
  // One removal more than the goal asks for, sent after the level is complete.
  Remove(CellType::normal, ColorType::color2);
  EXPECT_EQ(Left(GoalType::color2), 0);
}

// A stone's puppy runs to the plain goal while it is open and then to its twin, and is counted where it runs.
TEST_F(GoalsTest, APlainGoalTakesRemovalsWhileOpenAndItsTwinTheRest) {
  Start(Sketch{.rows = {"0 1 stone_1", "1 0 2"},
               .goals = "[target_stone_0]1[target_stone_0][target_stone_0_auto][target_stone_0_auto]"});
  Remove(CellType::stone);
  EXPECT_EQ(Left(GoalType::stone0), 0);
  // The first removal went to the plain goal alone; the second closes the twin, and with it the
  // level.
  EXPECT_EQ(Left(GoalType::stone0_auto), 1);
  Remove(CellType::stone);
  EXPECT_EQ(Left(GoalType::stone0_auto), 0);
  EXPECT_EQ(Managers::stateManager->State, LevelState::Complete);
}

TEST_F(GoalsTest, AGoalThatOpensAgainComesLastAmongTheOpenGoals) {
  using enum GoalType;
  // The two goals written with 0 are open from the start all the same, and one removal closes the
  // chocolate one.
  Start(Sketch{.rows = {"0 1 chocolate_1", "1 0 bottle"},
               .goals = "[target_s1]5[target_s1][target_chocolate_auto]0[target_chocolate_auto][target_bottle_auto]0["
                        "target_bottle_auto]"});
  EXPECT_THAT(Managers::goalManager->AllColcetTypes(), ElementsAre(color1, chocolate_auto, bottle_auto));
  Remove(CellType::chocolate);
  EXPECT_THAT(Managers::goalManager->AllColcetTypes(), ElementsAre(color1, bottle_auto));
  Bus::Publish(ConstDefine::Event_ChocolateSpread, true);
  // It had stood before the bottle; opened again, it goes to the end instead of its old place.
  EXPECT_THAT(Managers::goalManager->AllColcetTypes(), ElementsAre(color1, bottle_auto, chocolate_auto));
}

// A board of more than nine columns is drawn smaller, and the icon that leaves one of its pieces starts at the size
// that the piece is drawn at.
TEST_F(GoalsTest, AGoalIconStartsAtTheSizeOfThePieceItLeaves) {
  constexpr int kColumns = 16;
  std::vector<std::string> rows;
  for (int row = 0; row < 3; ++row) {
    std::string line;
    // Neighbours along a row or a column always differ, so the board starts without a match.
    for (int column = 0; column < kColumns; ++column) line += fmt::format("{} ", (row + column) % 5);
    rows.push_back(line);
  }
  Start(Sketch{.rows = rows, .goals = "[target_s0]9[target_s0]"});
  const Node& piece = *At(0, 0).transform;
  // The message names the goal's colour, whatever the piece's own is; what matters here is the
  // position.
  Bus::Publish(ConstDefine::Event_CellBeCollect,
               {.cellType = CellType::normal, .color = ColorType::color0, .position = piece.Position()});

  // Looked up before any frame runs, while the icon is still where it starts. It is known by its
  // place alone, with depth left out.
  const auto icons = World::Root().TryFindDeep("GoalObjPoolObj")->Children();
  const auto flying = std::ranges::find_if(icons, [&](const Ref<Node>& icon) {
    return glm::distance(Vec2(icon->Position()), Vec2(piece.Position())) < 0.01f;
  });
  ASSERT_NE(flying, icons.end());
  // World scale takes in the shrinking of the parents, which a local scale would miss.
  EXPECT_NEAR((*flying)->WorldScale().x, piece.WorldScale().x, 1e-4f);
}

}  // namespace
}  // namespace Zorvik
