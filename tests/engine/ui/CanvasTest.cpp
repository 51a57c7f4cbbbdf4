/*
 * Checks where canvases lie, what they draw and which graphic takes a touch. Layouts come from
 * templates; pixels are read after a capture, and touches are asked for by canvas coordinates
 * turned into screen points. Several tests compare the two at the same spot, since the graphic
 * seen on top should be the one that is hit.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "support/engine/InterfaceTest.h"

namespace Engine {
namespace {

class CanvasTest : public InterfaceTest {
protected:
  static std::string Touched(float x, float y) {
    const Ref<Graphic> hit = Canvas::Raycast(ScreenPoint(x, y));
    return hit ? hit->GetNode().Name() : "";
  }
};

TEST_F(CanvasTest, TheRootFollowsItsCamera) {
  const Ref<Node> corner = Show(R"(<Node name="corner" anchor="top-right"/>)");
  // The 1080 by 1920 canvas has 100 of its units to a world unit, so half of it is 5.4 by 9.6.
  EXPECT_THAT(corner->Position(), IsNear(Vec3(5.4f, 9.6f, -10)));

  Camera::Main()->SetOrthographicSize(19.2f);
  Camera::Main()->GetNode().SetLocalPosition(Vec2(1, 2));
  Step();
  // Doubling the camera's size doubles the half extents to 10.8 and 19.2; the camera's move then
  // adds 1 and 2.
  EXPECT_THAT(corner->Position(), IsNear(Vec3(11.8f, 21.2f, -10)));
  EXPECT_THAT(Canvas::LocalToScreen(*corner), IsNear(Vec2(1080, 1920)));
  EXPECT_THAT(Canvas::ScreenToLocal(*corner, {1000, 1900}), IsNear(Vec2(-80, -20)));
  EXPECT_NEAR(canvas->Get<Canvas>()->ScaleFactor(), 1, 1e-4);
}

TEST_F(CanvasTest, WhatIsDrawnOnTopTakesTheTouch) {
  const Ref<Node> window = Show(R"(<Node name="window">
    <Image name="raised" color="#0000FF" size="100" pos="200 0"><Canvas sortingOrder="5"/></Image>
    <Image name="level" color="#0000FF" size="100" pos="-200 0"><Canvas/></Image>
    <Image name="back" color="#FF0000" size="600"/>
    <Image name="front" color="#00FF00" size="100" raycastPadding="0 40 0 0"/>
    <Image name="sunk" size="800"><Canvas sortingOrder="-1"/></Image>
    <Text name="label" size="800"/>
    <TouchArea name="flat" size="800" scale="0"/>
  </Node>)");
  Capture();
  // Front reaches to 50, back to 300 and sunk to 400, so each x lands on a different layer. Level
  // wins at -200 although back comes later in the tree, because a nested canvas draws above its
  // parent's own graphics. The text and the area scaled to zero take no touch.
  const std::tuple<float, Pixel, std::string> cases[] = {{0, kGreen, "front"},   {100, kRed, "back"},
                                                         {200, kBlue, "raised"}, {-200, kBlue, "level"},
                                                         {350, kWhite, "sunk"},  {450, kBlack, ""}};
  for (const auto& [x, pixel, name] : cases) {
    EXPECT_THAT(PixelAt(x, 0), LooksLike(pixel)) << x;
    EXPECT_EQ(Touched(x, 0), name);
  }
  // The padding adds 40 at the top only: touches count up to y 90, while below the picture ends at
  // -50.
  EXPECT_EQ(Touched(0, 80), "front");
  EXPECT_EQ(Touched(0, -80), "back");

  canvas->Get<Canvas>()->SetEnabled(false);
  Capture();
  EXPECT_THAT(PixelAt(200, 0), LooksLike(kBlack));
  EXPECT_EQ(Touched(200, 0), "");
}

TEST_F(CanvasTest, GroupsAndMasksReachIntoNestedCanvases) {
  const Ref<Node> window = Show(R"(<CanvasGroup name="window" alpha="0.5" interactable="false">
    <RectMask name="view" size="200">
      <Image name="item" size="600"><Canvas sortingOrder="1"/><CanvasGroup alpha="0.5"/></Image>
    </RectMask>
  </CanvasGroup>)");
  Capture();
  // The two alphas multiply: 255 * 0.5 * 0.5 is 63.75, rounded to 64. The point lies inside the
  // mask, which ends at 100.
  EXPECT_THAT(PixelAt(90, 0), LooksLike(Pixel{64, 64, 64, 255}));
  EXPECT_THAT(PixelAt(110, 0), LooksLike(kBlack));
  EXPECT_EQ(Touched(90, 0), "item");
  EXPECT_EQ(Touched(110, 0), "");
  // A group that is not interactable still takes the touch; only turning off its blocking, below,
  // lets the touch pass.
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(*window->FindDeep("item")));

  window->Get<CanvasGroup>()->SetBlocksRaycasts(false);
  EXPECT_EQ(Touched(90, 0), "");
}

TEST_F(CanvasTest, AFilterLetsTouchesThrough) {
  struct RightHalfOnly final : CanvasElement {
    bool AcceptsTouch(Vec2 point) const override { return Canvas::ScreenToLocal(GetNode(), point).x > 0; }
  };
  Show(R"(<TouchArea name="below" size="400"/>)");
  Show(R"(<TouchArea name="cover" size="400"/>)")->Add<RightHalfOnly>();
  EXPECT_EQ(Touched(50, 0), "cover");
  // Cover was shown later and lies on top, but its filter refuses the left half, so the search
  // goes on to what is beneath.
  EXPECT_EQ(Touched(-50, 0), "below");
}

TEST_F(CanvasTest, OneSearchForSeveralPointsAnswersAsASearchForEachWould) {
  Show(R"(<Node name="window">
    <RectMask name="view" size="200" pos="-200 0">
      <Image name="inside" size="600"><Canvas sortingOrder="1"/></Image>
    </RectMask>
    <Image name="raised" size="100" pos="200 0"><Canvas sortingOrder="5"/></Image>
    <Image name="back" size="600"/>
    <Image name="front" size="100"/>
  </Node>)");
  std::vector<Vec2> points;
  // The points fall outside everything, inside the mask, just past its edge, on the plain images
  // and on the raised canvas. At -450 and -80 the masked image's own rectangle would still reach.
  for (const float x : {-450.f, -290.f, -110.f, -80.f, 0.f, 150.f, 200.f, 450.f}) points.push_back(ScreenPoint(x, 0));
  const std::vector<Ref<Graphic>> found = Canvas::RaycastAll(points);
  ASSERT_EQ(found.size(), points.size());
  for (std::size_t i = 0; i < points.size(); ++i) EXPECT_EQ(found[i], Canvas::Raycast(points[i])) << i;
  EXPECT_EQ(found[2]->GetNode().Name(), "inside");
  EXPECT_EQ(found[3]->GetNode().Name(), "back") << "the mask keeps its canvas from the touch";
}

}  // namespace
}  // namespace Engine
