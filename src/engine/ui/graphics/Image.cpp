/*
 * Draws a sprite, or a plain colour without one, by choosing a rectangle, a material and one of
 * the SpriteBrush methods in each Draw. Nothing is cached between frames, so the setters only
 * store values. The sprite also sizes the node once, whether it arrives through SetSprite or
 * through the fields.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/SpriteBrush.h"

namespace Engine {
namespace {

const RegisterComponent<Image> kRegistration("Image");

// Not from content, so that it works whichever bundles are open.
constexpr char kGreyShader[] = R"(
vec4 Shade() {
  vec4 tinted = texture(_MainTex, uv) * color;
  return vec4(vec3(dot(tinted.rgb, vec3(0.299, 0.587, 0.114))), tinted.a);
})";

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  TakeFirstSize();
}

void Image::SetSprite(std::string_view name) {
  SetSprite(Assets::Get<Sprite>(name));
}

void Image::SetNativeSize() {
  if (sprite_) GetNode().Rect().SetSize(sprite_->size);
}

Rect Image::DrawnRect() const {
  const Rect rect = LocalRect();
  if (!preservesAspect_ || !sprite_) return rect;
  // A 100 by 50 sprite in a 200 by 200 rectangle has room (2, 4); the smaller factor, 2, gives a
  // half size of (100, 50), so it covers 200 by 100 in the middle.
  const Vec2 room = rect.Size() / sprite_->size;
  const Vec2 half = sprite_->size * std::min(room.x, room.y) / 2.0f;
  return {rect.Center() - half, rect.Center() + half};
}

void Image::Draw(DrawList& list) {
  static const Sprite kPlainColor{.size = Vec2(1)};
  const Rect rect = DrawnRect();
  if (rect.IsEmpty() || !list.IsVisible(WorldMatrix(), rect)) return;
  const SpriteBrush brush{list, sprite_ ? *sprite_ : kPlainColor, DrawnMaterial(), WorldMatrix(), rect, GetColor()};
  // Tested before the missing sprite, so a plain colour can be filled too; sliced or tiled without
  // a sprite, it is just stretched.
  if (type_ == ImageType::Filled) {
    brush.Fill(fillMethod_, Clamp01(fillAmount_), borderScale_);
  } else if (type_ == ImageType::Simple || !sprite_) {
    brush.Stretch();
  } else if (type_ == ImageType::Sliced) {
    brush.Slice(borderScale_);
  } else {
    brush.Tile(borderScale_);
  }
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", sprite_);
  fields("type", type_);
  fields("borderScale", borderScale_);
  fields("fillMethod", fillMethod_);
  fields("fillAmount", fillAmount_);
  fields("preserveAspect", preservesAspect_);
  fields("grey", isGrey_);
  fields("additive", isAdditive_);
}

void Image::OnFieldsChanged() {
  Graphic::OnFieldsChanged();
  TakeFirstSize();
}

const Material* Image::DrawnMaterial() const {
  static const Material kGrey(std::make_shared<Shader>("Grey", kGreyShader));
  static const Material kAdditive(nullptr, BlendMode::Additive);
  // Grey wins when both flags are set.
  if (isGrey_) return &kGrey;
  return isAdditive_ ? &kAdditive : SharedMaterial().get();
}

void Image::TakeFirstSize() {
  // The flag is set only once a sprite is present, so an empty image keeps its chance, while later
  // sprites never resize the node.
  if (sprite_ && !std::exchange(hasHadSprite_, true)) OfferSize(sprite_->size);
}

}  // namespace Engine
