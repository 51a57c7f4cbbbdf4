#pragma once

#include "support/engine/DrawingTest.h"

namespace Engine {

/// Gives a test a camera of the usual size with a root canvas.
class InterfaceTest : public DrawingTest {
protected:
  void SetUp() override;

  /// Instantiates a template under the canvas.
  Ref<Node> Show(std::string_view xml) const { return Spawn(xml, canvas); }
  /// The captured pixel at a point of the canvas, from its centre.
  Pixel PixelAt(float x, float y) const;
  /// The screen point of a point of the canvas.
  static Vec2 ScreenPoint(float x, float y);

  Ref<Node> canvas;
};

}  // namespace Engine
