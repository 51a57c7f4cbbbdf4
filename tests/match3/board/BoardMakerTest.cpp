/*
 * Drives the shared BoardMaker, which returns no copies until Init has given it a node, and checks
 * the number, order and position of the copies it lays out.
 */
#include "match3/board/BoardMaker.h"

#include "support/engine/EngineTest.h"

namespace Zorvik {
namespace {

using BoardMakerTest = EngineTest;

TEST_F(BoardMakerTest, LaysCopiesOutFromEachCorner) {
  BoardMaker& maker = BoardMaker::Instance();
  EXPECT_TRUE(maker.CreatorBoard(2, 3, {}).empty());

  std::string order;
  maker.Init(Spawn(R"(<Node name="piece" size="100 50"/>)"),
             [&](const Ref<Node>&, int row, int column) { order += fmt::format("{}{} ", row, column); });
  EXPECT_EQ(maker.CreatorBoard(2, 2, {}).size(), 4u);
  EXPECT_EQ(order, "00 01 10 11 ");

  // Nine copies of 100 by 50 around the origin have centres from -100 to 100 and from -50 to 50,
  // so the last copy mirrors the first.
  const std::pair<GridType, Vec3> kCorners[] = {{GridType::LeftUp, {-100, 50, 0}},
                                                {GridType::LeftDown, {-100, -50, 0}},
                                                {GridType::RightUp, {100, 50, 0}},
                                                {GridType::RightDown, {100, -50, 0}}};
  for (const auto& [type, corner] : kCorners) {
    const auto copies = maker.CreatorBoard(3, 3, {0.5f, 0.5f}, type, {});
    EXPECT_THAT(copies.front()->Position(), IsNear(corner));
    EXPECT_THAT(copies.back()->Position(), IsNear(-corner));
  }
}

}  // namespace
}  // namespace Zorvik
