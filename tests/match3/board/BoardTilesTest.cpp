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
  EXPECT_EQ((GridPosition{5, 0}).CompareTo({0, 1}), -1);
  EXPECT_EQ((GridPosition{5, 1}).CompareTo({0, 1}), 1);
  EXPECT_EQ(fmt::format("{}", GridPosition::FromVector({2.5f, 3.5f})), "{x:2 y:4}");
}

TEST(BoardTilesTest, TheFrameFollowsTheOutline) {
  const LevelLayout pair = LayoutOf({{"1", "1"}});
  EXPECT_THAT(BoardTiles::BordersAt(pair, {0, 0}),
              ElementsAre("map_left_up_outside", "map_left_down_outside", "map_up_righthalf", "map_down_righthalf"));

  const LevelLayout touchingCorners = LayoutOf({{"0", "1"}, {"1", "0"}});
  EXPECT_THAT(BoardTiles::BordersAt(touchingCorners, {0, 0}),
              ElementsAre("map_left_up_outside", "map_right_down_outside", "map_left_down_outside"));
  EXPECT_THAT(BoardTiles::BordersAt(touchingCorners, {1, 0}), ElementsAre("map_right_down_inside"));
  EXPECT_THAT(BoardTiles::BordersAt(touchingCorners, {0, 1}), ElementsAre("map_left_up_inside"));
}

TEST(BoardTilesTest, ARoadTileJoinsItsNeighbours) {
  EXPECT_EQ(BoardTiles::RoadAt({0, 0}, {1, 0}, {1, 1}), "road_ClockwiseUpLeft");
  EXPECT_EQ(BoardTiles::RoadAt({0, 0}, {0, 1}, {1, 1}), "road_CounterclockwiseDownRight");
  EXPECT_EQ(BoardTiles::RoadAt({0, 0}, {0, 1}, {0, 3}), "road_Right");
  EXPECT_EQ(BoardTiles::RoadAt({5, 5}, {1, 0}, {0, 0}), "road_Down");
  EXPECT_THAT(BoardTiles::RoadAt({0, 0}, {0, 1}, {0, 0}), IsEmpty());
  EXPECT_THAT(BoardTiles::RoadAt({0, 0}, {0, 0}, {0, 0}), IsEmpty());
}

}  // namespace
}  // namespace Zorvik
