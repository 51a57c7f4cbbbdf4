/*
 * Checks the flights of the level screen: the gift box's physical throw and the pieces that
 * EliminatePropItem moves. Tests start a flight, let time pass with Step or Wait, and compare the
 * end position and whether the callback ran. Throws end on their target at the end of their time,
 * unless the box is thrown anew or destroyed first.
 */
#include "engine/scene/Time.h"
#include "level/EliminateManager.h"
#include "level/flight/EliminatePropItem.h"
#include "support/game/ServicesTest.h"

namespace Zorvik {
namespace {

class FlightTest : public Drive::ServicesTest {
protected:
  void SetUp() override {
    Launch();
    box_ = Node::Create("box");
  }
  static EliminateManager& Levels() { return EliminateManager::Instance(); }
  /// The gift box's throw.
  void Throw(const Ref<Node>& box, Vec3 to, std::function<void()> landed) {
    // Starts from where the box is now, so a second throw carries on from the middle of the first.
    Levels().JumpPhysical(box, box->Position(), to, 10, 0.8f, 3, std::move(landed));
  }

  Ref<Node> box_;
};

TEST_F(FlightTest, AThrowLandsOnItsTargetOnceAndANewOneTakesOverTheOld) {
  int landings = 0;
  Throw(box_, {3, -2, 0}, [&] { ++landings; });
  Step();
  EXPECT_NE(box_->Position(), Vec3(0)) << "it is under way";
  // Adding 10 instead of 1 tells the throws apart: 11 would mean that both landed, and 20 that the
  // second landed twice.
  Throw(box_, {-4, 1, 0}, [&] { landings += 10; });
  Wait(1);
  EXPECT_EQ(landings, 10) << "only the second throw lands";
  EXPECT_EQ(box_->Position(), Vec3(-4, 1, 0));
}

TEST_F(FlightTest, AThrowThatWouldMissIsPutOnItsTargetAtTheEndOfItsTime) {
  bool landed = false;
  // So strong a pull that the box falls far short, and is put there at the end.
  Levels().JumpPhysical(box_, Vec3(0), {6, 0, 0}, 5000, 0.5f, 1, [&] { landed = true; });
  // The flight lasts 0.5 s, so it is still going at 0.3 and over at 0.6.
  Wait(0.3f);
  EXPECT_FALSE(landed);
  Wait(0.3f);
  EXPECT_TRUE(landed);
  EXPECT_EQ(box_->Position(), Vec3(6, 0, 0));
}

TEST_F(FlightTest, AThrowOfABoxThatHasGoneEndsWithoutLanding) {
  bool landed = false;
  Throw(box_, {3, -2, 0}, [&] { landed = true; });
  box_->Destroy();
  // Longer than the throw's 0.8 s, so a landing would have been heard by now.
  Wait(1);
  EXPECT_FALSE(landed);
}

TEST_F(FlightTest, TheGiftFliesForOneAndAHalfSecondsAndAFastBonusPieceForUnderHalfOne) {
  struct Case {
    bool isAd;
    float speedRatio;
    double least;
    double most;
  };
  // The gift's time is fixed at 1.5 s, while the bonus piece may take anything within its range;
  // both get a frame of tolerance for the clock's steps.
  for (const auto [isAd, speedRatio, least, most] : {Case{true, 1, 1.5, 1.5}, Case{false, 2.5f, 0.32, 0.48}}) {
    SCOPED_TRACE(isAd ? "gift" : "bonus");
    EliminatePropItem item(CellType::tool_row);
    ASSERT_TRUE(item.SelfTrans());
    item.SetOrigin(Vec3(0, 6, 0)).SetDestination(Vec3(2, -3, 0)).Show();
    const double start = Time::Now();
    // Left at -1, it fails the lower bound if the flight never completes.
    double arrived = -1;
    item.Move(isAd, speedRatio).OnComplete(*item.SelfTrans(), [&] { arrived = Time::Now() - start; });
    Wait(2);
    EXPECT_GE(arrived, least - Drive::Driver::kFrame);
    EXPECT_LE(arrived, most + Drive::Driver::kFrame);
    EXPECT_EQ(item.SelfTrans()->Position(), Vec3(2, -3, 0));
    item.DelayDestroy(0);
    EXPECT_FALSE(item.SelfTrans()) << "destroyed at once";
  }
}

}  // namespace
}  // namespace Zorvik
