/*
 * Draws a mask over a target and checks it two ways: by the colour of captured pixels and by the
 * node that a raycast hits. Points are measured from the common centre, so one x value tells which
 * ring a check falls in. Each test starts with a target and no hole, and sets the hole itself
 * where it needs one.
 */
#include "level/tutorial/HollowOutMask.h"

#include "engine/ui/canvas/Canvas.h"
#include "support/engine/InterfaceTest.h"

namespace Zorvik {
namespace {

using UI::HollowOutMask;

/// A red mask of 600 over a target of 400, both centred: the frame lies within 200 of the centre.
class HollowOutMaskTest : public InterfaceTest {
protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    Show(R"(<Node name="window">
      <Node name="area" size="400 400"/>
      <HollowOutMask name="mask" size="600 600" color="#FF0000" target="area"/>
    </Node>)");
    mask = canvas->FindDeep<HollowOutMask>("mask");
  }
  static std::string Touched(float x) {
    const Ref<Graphic> hit = Canvas::Raycast(ScreenPoint(x, 0));
    return hit ? hit->GetNode().Name() : "";
  }

  Ref<HollowOutMask> mask;
};

TEST_F(HollowOutMaskTest, TheFrameLiesBetweenTheTargetAndTheHole) {
  mask->SetArea({0, 0}, {200, 200});
  Capture();
  EXPECT_THAT(PixelAt(0, 0), LooksLike(kBlack)) << "the hole";
  // The hole ends at 100 and the target at 200, so 150 falls between them; 250 is still on the
  // mask, which reaches to 300.
  EXPECT_THAT(PixelAt(150, 0), LooksLike(kRed));
  EXPECT_THAT(PixelAt(-150, 150), LooksLike(kRed));
  EXPECT_THAT(PixelAt(250, 0), LooksLike(kBlack)) << "beyond the target";
}

TEST_F(HollowOutMaskTest, WithATargetAndNoHoleNothingShows) {
  Capture();
  EXPECT_THAT(PixelAt(0, 0), LooksLike(kBlack));
  EXPECT_THAT(PixelAt(150, 0), LooksLike(kBlack));
}

TEST_F(HollowOutMaskTest, WithoutATargetItIsWhollyDarkAndTheHoleIsIgnored) {
  mask->SetArea({0, 0}, {200, 200});
  mask->SetTarget({});
  Capture();
  EXPECT_THAT(PixelAt(0, 0), LooksLike(kRed));
  EXPECT_THAT(PixelAt(250, 0), LooksLike(kRed));
  EXPECT_EQ(Touched(0), "mask");
  EXPECT_EQ(Touched(250), "mask");
}

TEST_F(HollowOutMaskTest, TouchesInsideTheTargetPassThroughAndOthersAreTaken) {
  mask->SetArea({0, 0}, {200, 200});
  EXPECT_EQ(Touched(0), "");
  // 150 is on the red frame, yet the touch passes: the target decides, not what is drawn.
  EXPECT_EQ(Touched(150), "");
  EXPECT_EQ(Touched(199), "");
  EXPECT_EQ(Touched(250), "mask");
}

}  // namespace
}  // namespace Zorvik
