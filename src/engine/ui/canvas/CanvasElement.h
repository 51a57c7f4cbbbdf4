#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

/// A component that has a say in how a canvas is drawn and touched. It is heard while it is enabled.
class CanvasElement : public Component {
public:
  /// Adds its picture, beneath those of its node's children. Must leave the scene as it is, and is not called in
  /// every frame.
  virtual void Draw(DrawList&) {}
  /// A factor on the alpha of its node and everything under it.
  virtual float Opacity() const { return 1; }
  /// May push one clip or mask for its node's children, and says whether it did.
  virtual bool PushClip(DrawList&) const { return false; }

  /// The touch filter: false lets a touch pass through the graphics of its own node.
  virtual bool AcceptsTouch([[maybe_unused]] Vec2 screenPoint) const { return true; }
  /// False lets a touch pass through its node and everything under it.
  virtual bool AdmitsTouch([[maybe_unused]] Vec2 screenPoint) const { return true; }
};

}  // namespace Engine
