/*
 * Draws a chosen part of a texture over the node's rectangle, or a material alone when there is no
 * texture.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/assets/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const RegisterComponent<RawImage> kRegistration("RawImage");

}  // namespace

void RawImage::SetNativeSize() {
  // The absolute value allows for a mirrored part: with u from 1 to 0.5 and v from 0 to 1, a 256
  // by 128 texture gives 128 by 128.
  if (texture_) GetNode().Rect().SetSize(texture_->Size() * glm::abs(uv_.Size()));
}

void RawImage::Draw(DrawList& list) {
  if (!texture_ && !SharedMaterial()) return;
  list.AddRect({texture_.get(), SharedMaterial().get()}, WorldMatrix(), LocalRect(), uv_, GetColor());
}

void RawImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("texture", texture_);
  fields("uvMin", uv_.min);
  fields("uvMax", uv_.max);
}

}  // namespace Engine
