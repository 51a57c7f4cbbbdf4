/*
 * Builds the canvas on top of the drawing set-up and converts its units to world and screen
 * points.
 */
#include "support/engine/InterfaceTest.h"

#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"

namespace Engine {

void InterfaceTest::SetUp() {
  DrawingTest::SetUp();
  canvas = Spawn(R"(<Node name="root">
                      <Camera name="camera" main="true" pos="0 0 -20"/>
                      <Canvas name="canvas" camera="camera"/>
                    </Node>)")
               ->Find("canvas");
}

Pixel InterfaceTest::PixelAt(float x, float y) const {
  // `At` takes world units, so canvas units are divided by the pixels in one.
  return At(x / Sprite::kDefaultPixelsPerUnit, y / Sprite::kDefaultPixelsPerUnit);
}

Vec2 InterfaceTest::ScreenPoint(float x, float y) {
  return Screen::Size() / 2.0f + Vec2(x, y);
}

}  // namespace Engine
