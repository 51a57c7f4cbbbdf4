#pragma once

#include <memory>

#include "engine/ui/canvas/CanvasElement.h"

namespace Engine {

struct Sprite;

/// What is under its node shows and takes touches only inside the node's rectangle.
class RectMask : public CanvasElement {
public:
  bool PushClip(DrawList& list) const override;
  bool AdmitsTouch(Vec2 screenPoint) const override;
};

/// What is under its node shows only through a sprite's shape. It draws nothing itself.
class Mask final : public RectMask {
public:
  /// With none it takes the shape of its node's `Image`, or else the rectangle.
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

  bool PushClip(DrawList& list) const override;
  void Describe(Fields& fields) override;

private:
  std::shared_ptr<Sprite> sprite_;
  float borderScale_ = 1;
};

}  // namespace Engine
