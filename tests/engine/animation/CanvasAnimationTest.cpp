/*
 * Draws a canvas whose skeleton and particle share one group, and checks that a clip fading the
 * group dims both and that their positions count in pixels.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/ui/canvas/Canvas.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using CanvasAnimationTest = EngineTest;

TEST_F(CanvasAnimationTest, SkeletonsAndParticlesDrawInPixelsAndFadeWithTheirGroup) {
  Assets::SupplyPicture("dot", Bitmap(10, 10));
  Assets::SupplyXml(R"(<Skeleton name="mark"><slot name="dot" sprite="dot" pos="20 0"/></Skeleton>)");
  const auto window = Spawn(R"(
    <Canvas name="window" size="200">
      <ClipPlayer start="fade"><clip name="fade"><track path="group" alpha="0: 1, 0.1: 0.5"/></clip></ClipPlayer>
      <CanvasGroup name="group">
        <SkeletonGraphic name="mark" skeleton="mark"/>
        <ParticleGraphic name="sparks" pos="0 40" sprites="dot" burst="1"/>
      </CanvasGroup>
    </Canvas>)");
  // Twice the length of the fade, so alpha has settled on the 0.5 that it holds after the end.
  Wait(0.2f);

  DrawList list;
  list.Reset({Vec2(-100), Vec2(100)});
  window->Get<Canvas>()->Draw(list);
  const auto corners = list.Vertices();
  // Two quads of four corners: the 10 pixel dot centred at (20, 0) begins at (15, -5), the one at
  // (0, 40) at (-5, 35).
  ASSERT_EQ(corners.size(), 8u);
  EXPECT_THAT(corners[0].position, IsNear(Vec2(15, -5)));
  EXPECT_THAT(corners[4].position, IsNear(Vec2(-5, 35)));
  for (const Vertex& corner : corners) EXPECT_EQ(corner.color.a, 0.5f);
  EXPECT_EQ(list.Batches().size(), 1u);
}

}  // namespace
}  // namespace Engine
