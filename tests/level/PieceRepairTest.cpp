/*
 * Disturbs five cells of a small board in different ways, publishes the event that ends the
 * falling, and checks which cells were put back.
 */
#include "core/ConstDefine.h"
#include "match3/board/LockReasonType.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using PieceRepairTest = LevelTest;

Node& Layer(int row, int column) {
  return *Managers::board->GetGrid(row, column)->moveGrid->transform;
}

TEST_F(PieceRepairTest, ATurnsEndPutsBackPiecesLeftOutOfPlaceButNotThoseStillHeld) {
  Build(Sketch{.rows = {"0 1 2", "1 2 0"}});
  // An offset of 0.004 stays and the 0.006 of the next cell is cleared, so the tolerance lies
  // between them.
  Layer(0, 0).SetLocalPosition({0.004f, 0, 0});
  Layer(0, 1).SetLocalPosition({0, -0.006f, 0});
  Layer(0, 2).SetLocalScale(1.2f);
  // Only the flag is left over here; the piece itself is in place.
  Managers::board->GetGrid(1, 0)->moveGrid->IsFallDown = true;
  Layer(1, 1).SetLocalPosition({0.3f, 0, 0});
  Managers::board->GetGrid(1, 1)->SetLockType(LockReasonType::swapping);

  // The repair runs before Publish returns, so the checks need no frame in between.
  Bus::Publish(ConstDefine::Event_OnAllFallDownComplete, 0);

  EXPECT_FLOAT_EQ(Layer(0, 0).LocalPosition().x, 0.004f) << "within the tolerance";
  EXPECT_EQ(Layer(0, 1).LocalPosition(), Vec3(0));
  EXPECT_EQ(Layer(0, 2).LocalScale(), Vec3(1));
  EXPECT_FALSE(Managers::board->GetGrid(1, 0)->moveGrid->IsFallDown);
  EXPECT_FLOAT_EQ(Layer(1, 1).LocalPosition().x, 0.3f) << "a held cell is moving on purpose";
}

}  // namespace
}  // namespace Zorvik
