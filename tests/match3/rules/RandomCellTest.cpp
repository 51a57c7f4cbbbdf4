#include <map>
#include <set>

#include <gmock/gmock.h>

#include "match3/rules/falling/RandomCellManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

constexpr int kDraws = 2000;

class RandomCellTest : public LevelTest {
protected:
  /// A small board whose level file carries these weight sections.
  void StartWith(std::string_view sections) {
    Start(Sketch{.rows = {"0 1 2", "1 2 0"}, .goals = fmt::format("[target_s5]999[target_s5]{}", sections)});
  }

  static RandomCellManager& Cells() { return *Managers::randomCellManager; }

  static std::set<ColorType> ColorsAt(int step) {
    std::set<ColorType> colors;
    for (int draw = 0; draw < kDraws; ++draw) colors.insert(Cells().GetRandomColorType(step));
    return colors;
  }

  static RandomCell FirstOf(CellType type) {
    RandomCell cell;
    for (int draw = 0; draw < kDraws && cell.type != type; ++draw) cell = Cells().GetSpawnRandomCellType(20);
    return cell;
  }

  /// How often each outcome came.
  static std::map<CellType, int> Tally(const std::function<RandomCell()>& draw) {
    std::map<CellType, int> counts;
    for (int time = 0; time < kDraws; ++time) ++counts[draw().type];
    return counts;
  }
};

TEST_F(RandomCellTest, TheColourListFollowsItsWeightsAndTheMovesLeft) {
  using enum ColorType;
  StartWith(
      "[radio][color_weight]0:0:3:3[color_weight][color_weight_tail_10]5:5:5[color_weight_tail_10]"
      "[color_weight_tail_5]0:0:0:0:1:1[color_weight_tail_5][radio]");
  EXPECT_THAT(ColorsAt(11), UnorderedElementsAre(color2, color3));
  EXPECT_THAT(ColorsAt(RandomCellManager::Max_step), UnorderedElementsAre(color2, color3));
  // Three parts are no weights: the level's five colours alike.
  EXPECT_THAT(ColorsAt(10), UnorderedElementsAre(color0, color1, color2, color3, color4));
  EXPECT_THAT(ColorsAt(6), UnorderedElementsAre(color0, color1, color2, color3, color4));
  EXPECT_THAT(ColorsAt(5), UnorderedElementsAre(color4, color5));
  EXPECT_THAT(ColorsAt(0), UnorderedElementsAre(color4, color5));

  // Once the level is won the bonus draws from all six, whatever the level's colours.
  Managers::stateManager->State = LevelState::Complete;
  EXPECT_THAT(ColorsAt(3), UnorderedElementsAre(color0, color1, color2, color3, color4, color5));
}

TEST_F(RandomCellTest, EachTableGivesItsOutcomesWithTheirLooks) {
  StartWith(
      "[radio][radio_move_stone_3]2[radio_move_stone_3][radio_bomb_timer_7]1[radio_bomb_timer_7][radio]"
      "[radio_egg][radio_stone_1]0[radio_stone_1][radio_tool_9]0[radio_tool_9][radio_egg]");

  // Half of the refills are taken by the stone; the timer bomb, tried next with 1 in 1, takes all the others.
  const auto refills = Tally([] { return Cells().GetSpawnRandomCellType(20); });
  EXPECT_EQ(refills.size(), 2u);
  EXPECT_NEAR(refills.at(CellType::move_stone), kDraws / 2, kDraws / 10);
  EXPECT_EQ(FirstOf(CellType::move_stone), (RandomCell{CellType::move_stone, ColorType::none, 3}));
  const RandomCell bomb = FirstOf(CellType::timer_bomb);
  EXPECT_EQ(bomb.health, 7);
  EXPECT_TRUE(IsColor(bomb.color));

  // An egg table of zeros hatches plain pieces of a colour.
  for (int egg = 0; egg < 50; ++egg) {
    const RandomCell hatched = Cells().GetEggRandomCellType(20);
    EXPECT_EQ(hatched.type, CellType::normal);
    EXPECT_TRUE(IsColor(hatched.color));
  }

  // Without a luck table a luck piece becomes any of seven outcomes alike.
  using enum CellType;
  const auto lucks = Tally([] { return Cells().GetLuckRandomCellType(20); });
  std::vector<CellType> kinds;
  for (const auto& [kind, count] : lucks) {
    kinds.push_back(kind);
    EXPECT_NEAR(count, kDraws / 7, kDraws / 28) << EnumName(kind);
  }
  EXPECT_THAT(kinds, UnorderedElementsAreArray(
                         {tool_row, tool_col, tool_bomb, tool_same, tool_butterfly, add_second5, add_step5}));
}

}  // namespace
}  // namespace Zorvik
