/*
 * Checks the scripts that decide which pieces enter a given cell: how codes are decoded, repeats
 * written out and stages chosen. Script wraps lines into a section for a 9 by 9 board, and Pop
 * takes the next piece for row 3, column 4, so lines must start with "3,4," to be met. Popping
 * uses a code up, so the order of calls matters.
 */
#include "match3/board/file/NewCellDataController.h"

#include <set>

#include <gmock/gmock.h>

namespace Zorvik::Match3Core {
namespace {

constexpr ColorType kDrawn = ColorType::color4;

NewCellDataController Script(std::string_view lines) {
  return {fmt::format("[new_cell_data]{}[new_cell_data]", lines), 9, 9};
}

ScriptedCell Pop(NewCellDataController& script) {
  return script.PopNextNewCell(10, 3, 4, [](int) { return kDrawn; });
}

TEST(NewCellDataController, DecodesEachKindOfCode) {
  using enum CellType;
  const ColorType colorless = ColorType::none;
  // A longer code that starts with 8 is a bomb: 8312 splits into 8, colour 3 and count 12. B15
  // names no colour, so it gets the drawn one.
  const std::pair<std::string_view, ScriptedCell> cases[] = {{"5", {normal, ColorType::color5}},
                                                             {"8", {tool_same}},
                                                             {"O", {move_stone, colorless, 3}},
                                                             {"T", {hard_move_stone, colorless, 3}},
                                                             {"W", {bottle, colorless, 2}},
                                                             {"13", {collection2}},
                                                             {"9021", {tool_col}},
                                                             {"T6", {tool_butterfly}},
                                                             {"805", {timer_bomb, ColorType::color0, 5}},
                                                             {"8312", {timer_bomb, ColorType::color3, 12}},
                                                             {"B15", {timer_bomb, kDrawn, 15}}};
  for (const auto& [code, cell] : cases) {
    NewCellDataController script = Script(fmt::format("3,4,{}", code));
    EXPECT_EQ(Pop(script), cell) << code;
    EXPECT_FALSE(script.HasNextNew(10, 3, 4)) << code;
  }

  NewCellDataController lines = Script("3,4,REPEAT(50:TA)");
  std::set<CellType> drawn;
  while (lines.HasNextNew(10, 3, 4)) drawn.insert(Pop(lines).type);
  EXPECT_THAT(drawn, testing::ElementsAre(tool_row, tool_col));
}

TEST(NewCellDataController, AnUnknownCodeStaysAndGivesRandomPieces) {
  // The second line for a cell replaces the first, or the first pop would give the colour of code
  // 1. BAD is never used up by Pop, so the 2 behind it is not reached, but PopNextNew hands it out
  // as text.
  NewCellDataController script = Script("3,4,1\r\n3,4,BAD,2\r\n1,2");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Pop(script), (ScriptedCell{CellType::normal, kDrawn}));
  EXPECT_EQ(script.PopNextNew(10, 3, 4), "BAD");
}

TEST(NewCellDataController, WritesOutRepeats) {
  // Each copy brings its own comma, hence the one at the end. A repeat without a count vanishes,
  // and one that is not closed leaves the text as it was.
  EXPECT_EQ(NewCellDataController::ParseRepeat("0,3,REPEAT(3:J),5,REPEAT(x),REPEAT(2:W)"), "0,3,J,J,J,5,W,W,");
  EXPECT_EQ(NewCellDataController::ParseRepeat("0,3,REPEAT(3:J"), "0,3,REPEAT(3:J");
}

TEST(NewCellDataController, TakesFromTheHighestStageReachedUntilAnyRunsOut) {
  NewCellDataController script(
      "[new_cell_data]3,4,0,0[new_cell_data][new_cell_data_step_5]3,4,1,2[new_cell_data_step_5]"
      "[new_cell_data_step_15]3,4,3,4[new_cell_data_step_15][new_cell_data_step_25]1,2[new_cell_data_step_25]",
      9, 9);
  EXPECT_FALSE(script.HasNextNew(20, 3, 5));
  // At 15 the stage of 15 answers, at 14 that of 5, and at 4 the plain section. Taking "2" empties
  // the stage of 5, which ends the script for this cell although the plain section still holds a
  // 0.
  EXPECT_EQ(script.PopNextNew(15, 3, 4), "3");
  EXPECT_EQ(script.PopNextNew(14, 3, 4), "1");
  EXPECT_EQ(script.PopNextNew(4, 3, 4), "0");
  EXPECT_TRUE(script.HasNextNew(4, 3, 4));
  EXPECT_EQ(script.PopNextNew(5, 3, 4), "2");
  EXPECT_FALSE(script.HasNextNew(4, 3, 4));
}

}  // namespace
}  // namespace Zorvik::Match3Core
