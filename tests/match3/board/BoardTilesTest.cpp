/*
 * Checks the rules that choose tile names for the frame, the road and the floor, with no engine or
 * built board. The frame is read from a small map wrapped by LayoutOf, a road tile from the cell
 * before, the cell itself and the cell after, and a floor tile from position and column count.
 */
#include "match3/board/building/BoardTiles.h"

#include <gmock/gmock.h>

#include "match3/board/file/LevelData.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

LevelLayout LayoutOf(TextTable map) {
  LevelLayout layout;
  layout.map = LevelMatrix(std::move(map));
  return layout;
}

TEST(GridPositionTest, SortsByColumnAndPrintsItsRowAsX) {
  // The column decides first: row 5 of column 0 comes before row 0 of column 1.
  EXPECT_EQ((GridPosition{5, 0}).CompareTo({0, 1}), -1);
  EXPECT_EQ((GridPosition{5, 1}).CompareTo({0, 1}), 1);
  // Halves go to the even number, so 2.5 becomes 2 and 3.5 becomes 4.
  EXPECT_EQ(fmt::format("{}", GridPosition::FromVector({2.5f, 3.5f})), "{x:2 y:4}");
}

TEST(BoardTilesTest, TheFrameFollowsTheOutline) {
  const LevelLayout pair = LayoutOf({{"1", "1"}});
  EXPECT_THAT(BoardTiles::BordersAt(pair, {0, 0}),
              ElementsAre("map_left_up_outside", "map_left_down_outside", "map_up_righthalf", "map_down_righthalf"));

  // The first text row is the top one, so the cells are (0, 0) and (1, 1). They meet at a corner,
  // and the two empty places beside it draw the inside corners.
  const LevelLayout touchingCorners = LayoutOf({{"0", "1"}, {"1", "0"}});
  EXPECT_THAT(BoardTiles::BordersAt(touchingCorners, {0, 0}),
              ElementsAre("map_left_up_outside", "map_right_down_outside", "map_left_down_outside"));
  EXPECT_THAT(BoardTiles::BordersAt(touchingCorners, {1, 0}), ElementsAre("map_right_down_inside"));
  EXPECT_THAT(BoardTiles::BordersAt(touchingCorners, {0, 1}), ElementsAre("map_left_up_inside"));
}

TEST(BoardTilesTest, ARoadTileJoinsItsNeighbours) {
  EXPECT_EQ(BoardTiles::RoadAt({0, 0}, {1, 0}, {1, 1}), "road_ClockwiseUpLeft");
  EXPECT_EQ(BoardTiles::RoadAt({0, 0}, {0, 1}, {1, 1}), "road_CounterclockwiseDownRight");
  // The next cell is no neighbour, so the step into this cell decides alone. In the line below it
  // is the step out.
  EXPECT_EQ(BoardTiles::RoadAt({0, 0}, {0, 1}, {0, 3}), "road_Right");
  EXPECT_EQ(BoardTiles::RoadAt({5, 5}, {1, 0}, {0, 0}), "road_Down");
  // A road that turns straight back, or stays where it is, has no tile.
  EXPECT_THAT(BoardTiles::RoadAt({0, 0}, {0, 1}, {0, 0}), IsEmpty());
  EXPECT_THAT(BoardTiles::RoadAt({0, 0}, {0, 0}, {0, 0}), IsEmpty());
}

TEST(BoardTilesTest, AnOddRowMakesAChessboardOfTheFloorAndAnEvenOneStripes) {
  // The tiles alternate as if numbered row * columns + column: (1, 0) is number 9 on nine columns,
  // odd, but number 8 on eight columns, even.
  const std::tuple<GridPosition, int, std::string_view> kTiles[] = {
      {{0, 0}, 9, "Grid1"}, {{0, 1}, 9, "Grid2"}, {{1, 0}, 9, "Grid2"}, {{8, 8}, 9, "Grid1"},
      {{1, 0}, 8, "Grid1"}, {{1, 1}, 8, "Grid2"}, {{7, 3}, 8, "Grid2"}};
  for (const auto& [pos, columns, tile] : kTiles) EXPECT_EQ(BoardTiles::FloorAt(pos, columns), tile) << pos.ToString();
}

TEST(BoardTilesTest, ALoopTurningClockwiseHasOnlyCorners) {
  const GridPosition loop[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<std::string_view> tiles;
  // Adding 3 modulo 4 steps back by one without going negative, so cell 0 has cell 3 before it and
  // the loop closes.
  for (int i = 0; i < 4; ++i) tiles.push_back(BoardTiles::RoadAt(loop[(i + 3) % 4], loop[i], loop[(i + 1) % 4]));
  EXPECT_THAT(tiles, ElementsAre("road_ClockwiseDownLeft", "road_ClockwiseUpLeft", "road_ClockwiseUpRight",
                                 "road_ClockwiseDownRight"));
}

}  // namespace
}  // namespace Zorvik
