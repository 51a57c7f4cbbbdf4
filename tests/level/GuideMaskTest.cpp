/*
 * Checks the tutorial's spotlight, which covers the screen except for a hole around a target. The
 * tests measure the target, cut a circle or a rectangle around it, and look at the hole in three
 * ways: the values given to the material, the captured pixels, and the node that a touch reaches.
 */
#include "level/tutorial/GuideMask.h"

#include "engine/render/Material.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/RawImage.h"
#include "support/engine/InterfaceTest.h"

namespace Zorvik {
namespace {

using UI::GuideMask;

/// A red spotlight over the whole canvas, and a button of 200 x 100 to the right of its centre.
class GuideMaskTest : public InterfaceTest {
protected:
  // The spot comes after the button in the window, so it is drawn over it and is hit first.
  // Setting the material has to come before a mask is created, since the tests read the mask's
  // values back from it.
  void SetUp() override {
    InterfaceTest::SetUp();
    Show(R"(<Node name="window" anchor="fill">
      <Image name="button" size="200 100" pos="300 0" color="#0000FF"/>
      <RawImage name="spot" anchor="fill" color="#FF0000">
        <GuideMask maskImage="spot" rectTrans="spot"/>
        <EventPenetrate/>
      </RawImage>
    </Node>)");
    // The game's templates name the material; its shader is all that a test has at hand.
    canvas->FindDeep<RawImage>("spot")->SetMaterial(std::make_shared<Material>(Shader::Find("UI/GuideMask")));
    mask = canvas->FindDeep<GuideMask>("spot");
    button = canvas->FindDeep("button");
  }
  // Gives the name of the topmost node hit at a canvas point, or an empty string where there is
  // none.
  static std::string Touched(float x, float y) {
    const Ref<Graphic> hit = Canvas::Raycast(ScreenPoint(x, y));
    return hit ? hit->GetNode().Name() : "";
  }

  Ref<GuideMask> mask;
  Ref<Node> button;
};

TEST_F(GuideMaskTest, TheTargetsCentreAndHalfItsDiagonalAreTakenInTheRootsSpace) {
  const Vec2 center = mask->GetTargetCenter(*button);
  EXPECT_NEAR(center.x, 300, 0.5f);
  EXPECT_NEAR(center.y, 0, 0.5f);
  // Half of 200 by 100 is 100 by 50, whose diagonal is about 111.8.
  EXPECT_NEAR(mask->GetTargetRad(*button), std::hypot(100.0f, 50.0f), 0.5f);
}

TEST_F(GuideMaskTest, ACircleAroundTheTargetShowsItAndLetsItsTouchesThrough) {
  EXPECT_EQ(Touched(300, 0), "spot") << "without a target the mask takes every touch";
  mask->CreateCircleMask(button, 20);
  const Material& material = *mask->GetNode().Get<RawImage>()->SharedMaterial();
  EXPECT_EQ(material.GetFloat("_MaskType"), GuideMask::kCircle);
  // The third component is the radius: 111.8 and the margin of 20 make about 131.8. So a point 120
  // above the centre is lit, and one 200 above is not.
  EXPECT_NEAR(material.GetVector("_Origin").z, std::hypot(100.0f, 50.0f) + 20, 0.5f);
  Capture();
  EXPECT_THAT(PixelAt(300, 0), LooksLike(kBlue));
  EXPECT_THAT(PixelAt(300, 120), LooksLike(kBlack)) << "lit, though beyond the button";
  EXPECT_THAT(PixelAt(0, 0), LooksLike(kRed));
  EXPECT_THAT(PixelAt(300, 200), LooksLike(kRed));
  EXPECT_EQ(Touched(300, 0), "button");
  EXPECT_EQ(Touched(0, 0), "spot");
}

TEST_F(GuideMaskTest, ARectangleLightsExactlyTheTarget) {
  mask->CreateRectangleMask(button);
  EXPECT_EQ(mask->GetNode().Get<RawImage>()->SharedMaterial()->GetFloat("_MaskType"), GuideMask::kRectangle);
  Capture();
  EXPECT_THAT(PixelAt(300, 0), LooksLike(kBlue));
  EXPECT_THAT(PixelAt(390, 40), LooksLike(kBlue));
  // This point and the next lie 70 and 120 from the centre, within the circle of the test before,
  // but outside the button's edges at y 50 and x 200.
  EXPECT_THAT(PixelAt(300, 70), LooksLike(kRed));
  EXPECT_THAT(PixelAt(180, 0), LooksLike(kRed));
  EXPECT_EQ(Touched(390, 40), "button");
  EXPECT_EQ(Touched(300, 70), "spot");
}

}  // namespace
}  // namespace Zorvik
