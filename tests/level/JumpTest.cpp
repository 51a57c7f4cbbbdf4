/*
 * Throws a box through the level manager, lets game time run and checks where the box ends and
 * whose landing callback ran. The box is made after the launch, anew for each test, so no throw
 * carries over into the next.
 */
#include "level/EliminateManager.h"
#include "support/game/ServicesTest.h"

namespace Zorvik {
namespace {

class JumpTest : public Drive::ServicesTest {
protected:
  void SetUp() override {
    Launch();
    box_ = Node::Create("box");
  }
  static EliminateManager& Levels() { return EliminateManager::Instance(); }
  /// The gift box's throw.
  void Throw(const Ref<Node>& box, Vec3 to, std::function<void()> landed) {
    Levels().JumpPhysical(box, box->Position(), to, 10, 0.8f, 3, std::move(landed));
  }

  Ref<Node> box_;
};

TEST_F(JumpTest, AThrowLandsOnItsTargetOnceAndANewOneTakesOverTheOld) {
  int landings = 0;
  Throw(box_, {3, -2, 0}, [&] { ++landings; });
  Step();
  EXPECT_NE(box_->Position(), Vec3(0)) << "it is under way";
  // The two callbacks add different amounts so that the sum names the caller: 10 is the second
  // alone, 11 would be both and 1 the first alone.
  Throw(box_, {-4, 1, 0}, [&] { landings += 10; });
  Wait(1);
  EXPECT_EQ(landings, 10) << "only the second throw lands";
  EXPECT_EQ(box_->Position(), Vec3(-4, 1, 0));
}

TEST_F(JumpTest, AThrowThatWouldMissIsPutOnItsTargetAtTheEndOfItsTime) {
  bool landed = false;
  // So strong a pull that the box falls far short, and is put there at the end.
  Levels().JumpPhysical(box_, Vec3(0), {6, 0, 0}, 5000, 0.5f, 1, [&] { landed = true; });
  // The throw lasts 0.5 s, so the checks at 0.3 s and 0.6 s fall on either side of its end.
  Wait(0.3f);
  EXPECT_FALSE(landed);
  Wait(0.3f);
  EXPECT_TRUE(landed);
  EXPECT_EQ(box_->Position(), Vec3(6, 0, 0));
}

TEST_F(JumpTest, AThrowOfABoxThatHasGoneEndsWithoutLanding) {
  bool landed = false;
  Throw(box_, {3, -2, 0}, [&] { landed = true; });
  box_->Destroy();
  Wait(1);
  EXPECT_FALSE(landed);
}

}  // namespace
}  // namespace Zorvik
