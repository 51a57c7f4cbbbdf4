/*
 * Renders a white spot on black through BloomPostEffect and reads pixels back. The glow is judged
 * just outside the spot's edge, where any light must come from the effect, and the far corner
 * shows that it does not flood the picture.
 */
#include "engine/render/SpriteRenderer.h"
#include "match3/props/effects/BloomPostEffect.h"
#include "support/engine/DrawingTest.h"

namespace Zorvik {
namespace {

using BloomTest = Engine::DrawingTest;

int Brightness(Engine::Pixel pixel) {
  return pixel.r + pixel.g + pixel.b;
}

TEST_F(BloomTest, ABrightSpotGlowsBeyondItsEdgeAndADimOneDoesNot) {
  const Ref<Node> scene = Spawn(R"(<Node name="scene">
      <Camera name="camera" main="true" background="#000000"/>
      <SpriteRenderer name="spot" sprite="white" color="#FFFFFF"/>
    </Node>)");
  const auto bloom = scene->Find("camera")->Add<BloomPostEffect>();
  bloom->Threshold = 0.5f;
  bloom->Intensity = 2;
  bloom->Iterations = 3;

  Capture();
  EXPECT_GT(Brightness(At(0.7f, 0)), 30) << "just outside the spot";
  EXPECT_THAT(At(0, 0), LooksLike(kWhite));
  EXPECT_THAT(At(4, 4), LooksLike(kBlack));

  // Only the colour changes: 0.3 lies under the Threshold of 0.5, so the same pixel that glowed
  // must now be black.
  scene->Find<SpriteRenderer>("spot")->SetColor({0.3f, 0.3f, 0.3f, 1});
  Capture();
  EXPECT_THAT(At(0.7f, 0), LooksLike(kBlack)) << "below the threshold";
}

TEST_F(BloomTest, NoFurtherHalvingStillApplies) {
  const Ref<Node> scene = Spawn(R"(<Node name="scene">
      <Camera name="camera" main="true" background="#000000"/>
      <SpriteRenderer name="spot" sprite="white" color="#FFFFFF"/>
    </Node>)");
  const auto bloom = scene->Find("camera")->Add<BloomPostEffect>();
  // With no iterations the effect must still pass the scene on, not leave an empty picture.
  bloom->Iterations = 0;
  bloom->Threshold = 0.5f;
  Capture();
  EXPECT_THAT(At(0, 0), LooksLike(kWhite));
  EXPECT_THAT(At(4, 4), LooksLike(kBlack));
}

}  // namespace
}  // namespace Zorvik
