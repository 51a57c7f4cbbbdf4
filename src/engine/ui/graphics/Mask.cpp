/*
 * Limits what is drawn under a node, either to its rectangle or to the shape of a sprite. Mask
 * looks for a shape in its own sprite, then in the node's Image, and falls back on the rectangle
 * of RectMask; each path pushes one entry on the draw list.
 */
#include "engine/ui/graphics/Mask.h"

#include "engine/assets/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"

namespace Engine {
namespace {

const RegisterComponent<RectMask> kRectRegistration("RectMask");
const RegisterComponent<Mask> kRegistration("Mask");

}  // namespace

bool RectMask::PushClip(DrawList& list) const {
  list.PushClip(GetNode().WorldMatrix(), GetNode().Rect().LocalRect());
  return true;
}

bool RectMask::AdmitsTouch(Vec2 screenPoint) const {
  // Mask inherits this test, so its touches go by the rectangle, not by the sprite's shape.
  return Canvas::ContainsScreenPoint(GetNode(), screenPoint);
}

bool Mask::PushClip(DrawList& list) const {
  Node& node = GetNode();
  const Image* image = node.Get<Image>();
  if (sprite_) {
    list.PushMask(*sprite_, node.WorldMatrix(), node.Rect().LocalRect(), borderScale_);
  } else if (image && image->GetSprite()) {
    const float borderScale = image->Type() == ImageType::Sliced ? image->BorderScale() : 0;
    // Uses the rectangle the image really covers, so the mask matches a sprite whose aspect is
    // preserved.
    list.PushMask(*image->GetSprite(), node.WorldMatrix(), image->DrawnRect(), borderScale);
  } else {
    RectMask::PushClip(list);
  }
  return true;
}

void Mask::Describe(Fields& fields) {
  RectMask::Describe(fields);
  fields("sprite", sprite_);
  fields("borderScale", borderScale_);
}

}  // namespace Engine
