/*
 * Renders whole scenes and compares single pixels with the colours expected there. The first test
 * puts many kinds of graphic on one canvas, adds a second camera that draws into a texture, and
 * runs a colour-swapping effect on the main camera. The second stacks a sprite, a canvas, a
 * skeleton and a particle at one spot and changes their sorting orders. Both rely on the frame
 * picture and the marker skeleton that the fixture supplies before a scene is shown.
 */
#include <fmt/ranges.h>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffect.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/graphics/RawImage.h"
#include "support/engine/InterfaceTest.h"

namespace Engine {
namespace {

/// Red and blue change places, so that every pixel shows that the effect ran last.
class SwapRedAndBlue final : public PostEffect {
public:
  // The shader returns bgra, so what is drawn red must be expected as blue and the reverse, while
  // green, white and black stay as they are.
  void OnRenderImage(const std::shared_ptr<RenderTexture>& source, const Gl::Surface& destination) override {
    Graphics::Blit(*source, destination, &material_);
  }

private:
  Material material_{std::make_shared<Shader>("swap", "vec4 Shade() { return texture(_MainTex, uv).bgra; }")};
};

class WholeSceneTest : public InterfaceTest {
protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    Bitmap frame(60, 60, kRed);
    // Fills columns and rows 20 to 39 with green: i = 45 gives x 25 and y 22. What is left is a
    // red ring 20 pixels wide, the same width as the border declared below.
    for (int i = 0; i < 20 * 20; ++i) frame.At(20 + i % 20, 20 + i / 20) = kGreen;
    Assets::SupplyPicture("frame", frame, R"(border="20")");
    Assets::SupplyXml(R"(<Skeleton name="marker">
      <bone name="arm"/><slot name="dot" bone="arm" sprite="white"/>
      <animation name="slide"><bone name="arm" x="0: 0, 1: 300"/></animation>
    </Skeleton>)");
  }

  /// Whether a pixel of this colour shows anywhere in a rectangle of the canvas.
  bool Shows(Pixel pixel, Vec2 min, Vec2 max) const {
    // Samples lie 4 canvas units apart, so a shape thinner than that can slip between them. The
    // strokes of the large title are wide enough to be met.
    constexpr float kStep = 4;
    for (float y = min.y; y <= max.y; y += kStep) {
      for (float x = min.x; x <= max.x; x += kStep) {
        // Value only answers whether the matcher accepts the pixel; a mismatch here records no
        // test failure.
        if (testing::Value(PixelAt(x, y), LooksLike(pixel))) return true;
      }
    }
    return false;
  }
};

TEST_F(WholeSceneTest, EveryKindOfGraphicShowsThroughTheEffect) {
  Show(R"(<Node name="scene" anchor="fill">
    <Image name="panel" sprite="frame" type="Sliced" size="400 200" pos="-250 600"/>
    <Text name="title" text="&lt;color=#FF0000&gt;HH&lt;/color&gt;&lt;b&gt;HH&lt;/b&gt;" fontSize="150" size="900 250"
          pos="0 250"/>
    <ScrollRect name="list" size="400 200" pos="250 600" content="rows">
      <RectMask/>
      <Node name="rows" anchor="fill-top" pivot="top" size="0 600">
        <Image name="first" color="#FF0000" anchor="top" pivot="top" size="400 200"/>
        <Image name="second" color="#00FF00" anchor="top" pivot="top" size="400 200" pos="0 -200"/>
        <Image name="third" color="#0000FF" anchor="top" pivot="top" size="400 200" pos="0 -400"/>
      </Node>
    </ScrollRect>
    <SkeletonGraphic name="marker" skeleton="marker" animation="slide" pos="-300 -200"/>
    <ParticleGraphic name="sparks" pos="300 -200" sprites="white" burst="1" life="5"/>
    <RawImage name="portrait" size="200" pos="-250 -600"/>
  </Node>)");
  // The model stands 50 units to the side, beyond the main camera's view, so it can reach the
  // screen only through the portrait's texture.
  const auto rig = Spawn(R"(<Node name="rig">
    <Camera name="camera" depth="5" layers="Model" background="#000000" orthographicSize="0.5" pos="50 0 -20"/>
    <SpriteRenderer name="model" layer="Model" sprite="quarters" pos="50 0"/>
  </Node>)");
  const auto target = std::make_shared<RenderTexture>(200, 200);
  rig->Find<Camera>("camera")->SetTargetTexture(target);
  canvas->FindDeep<RawImage>("portrait")->SetTexture(target);
  // Only the main camera gets the effect, so the portrait's colours are swapped once, when the
  // canvas showing it is drawn.
  Camera::Main()->GetNode().Add<SwapRedAndBlue>();
  // Zero is the bottom of the list: rows 600 high in a view of 200 move up by 400, which brings
  // the third row into view.
  canvas->FindDeep<ScrollRect>("list")->SetVerticalNormalizedPosition(0);
  Wait(0.5f);
  Capture();

  // The panel's red border keeps its width, and its middle stretches.
  EXPECT_THAT(PixelAt(-60, 600), LooksLike(kBlue));
  // The panel spans -450 to -50, so -80 lies 30 units in, past the border of 20. Had the 60 pixel
  // picture simply been stretched to 400, the border would be 133 wide and this point would not be
  // green.
  EXPECT_THAT(PixelAt(-80, 600), LooksLike(kGreen));
  EXPECT_THAT(PixelAt(-440, 600), LooksLike(kBlue));
  // The first half of the title is red, the second white.
  EXPECT_TRUE(Shows(kBlue, {-450, 150}, {-50, 350}));
  EXPECT_FALSE(Shows(kWhite, {-450, 150}, {-50, 350}));
  EXPECT_TRUE(Shows(kWhite, {50, 150}, {450, 350}));
  EXPECT_FALSE(Shows(kBlue, {50, 150}, {450, 350}));
  // The list shows its last row, and the mask hides the others.
  EXPECT_THAT(PixelAt(250, 600), LooksLike(kRed));
  // The view ends at y 700 and the second row now covers 700 to 900, so without the mask this
  // point would be green.
  EXPECT_THAT(PixelAt(250, 750), LooksLike(kBlack));
  // Halfway through its animation, the skeleton's dot has gone half of its way.
  EXPECT_THAT(PixelAt(-150, -200), LooksLike(kWhite));
  EXPECT_THAT(PixelAt(-270, -200), LooksLike(kBlack));
  // The spark of the burst lives on where it was made.
  EXPECT_THAT(PixelAt(300, -200), LooksLike(kWhite));
  // The portrait is what the other camera sees, upright.
  EXPECT_THAT(PixelAt(-300, -550), LooksLike(kBlue));
  EXPECT_THAT(PixelAt(-200, -550), LooksLike(kGreen));
  // The lower left quarter of the picture is blue and turns red in the swap. An upside-down
  // texture would show blue here.
  EXPECT_THAT(PixelAt(-300, -650), LooksLike(kRed));
  EXPECT_THAT(PixelAt(-200, -650), LooksLike(kWhite));
}

TEST_F(WholeSceneTest, SpritesCanvasesSkeletonsAndParticlesInterleaveBySortingOrder) {
  constexpr Pixel kYellow{255, 255, 0, 255};
  // Index i names the same drawable here and in the orders below: sprite, canvas, skeleton,
  // particles.
  const std::array<Pixel, 4> colors = {kRed, kGreen, kBlue, kYellow};
  for (std::size_t top = 0; top < colors.size(); ++top) {
    std::array<int, 4> orders = {1, 2, 3, 4};
    // Gives the highest order to a different drawable each round: top = 0 makes 4 2 3 1, and top =
    // 3 swaps the last with itself and leaves 1 2 3 4.
    std::swap(orders[top], orders.back());
    const auto world = Spawn(fmt::format(R"(<Node name="world">
      <SpriteRenderer name="sprite" sprite="white" color="#FF0000" sortingOrder="{}"/>
      <SkeletonAnimation name="skeleton" skeleton="marker" color="#0000FF" sortingOrder="{}"/>
      <ParticleSystem name="sparks" sprites="white" burst="1" life="5" color="#FFFF00" sortingOrder="{}"/>
    </Node>)",
                                         orders[0], orders[2], orders[3]));
    const auto panel = Show(fmt::format(
        R"(<Image name="panel" color="#00FF00" size="100"><Canvas sortingOrder="{}"/></Image>)", orders[1]));
    Step();
    Capture();
    EXPECT_THAT(At(0, 0), LooksLike(colors[top])) << "with the orders " << fmt::format("{}", fmt::join(orders, " "));
    // Both trees must be gone before the next round, or the old drawables would still lie at the
    // centre with their old orders.
    world->Destroy();
    panel->Destroy();
    Step();
  }
}

}  // namespace
}  // namespace Engine
