/*
 * Makes sprites from a whole texture or from the part that an XML asset describes. Load starts
 * with the whole-texture sprite of FromTexture and then narrows it, so border and ppu keep their
 * defaults where the XML has none.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Load(const AssetSource& source) {
  const XmlElement xml = source.Xml();
  const auto texture = xml.Require<std::shared_ptr<Texture>>("texture");
  if (!texture) xml.Fail("its texture is missing");

  // In texels, with y counted down from the top: in a texture 100 high, y 10 and height 20 become
  // 0.7 to 0.9 in `uv`.
  const glm::ivec4 rect = xml.Get("rect", Vec4(Vec2(0), texture->Size()));
  const TexelRect area{rect.x, rect.y, rect.z, rect.w};
  if (!texture->Contains(area)) xml.Fail("rect is outside the texture");

  auto sprite = FromTexture(texture, xml.Get("pivot", Vec2(0.5f)));
  sprite->name = source.Name();
  sprite->uv = texture->UvOf(area);
  sprite->size = xml.Get("size", Vec2(area.width, area.height));
  xml.Read("border", sprite->border);
  xml.Read("ppu", sprite->pixelsPerUnit);
  // Sprite::Bounds divides by it.
  if (sprite->pixelsPerUnit <= 0) xml.Fail("ppu must be above zero");
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot) {
  if (!texture) return nullptr;
  return std::make_shared<Sprite>(
      Sprite{.name = texture->Name(), .texture = texture, .size = texture->Size(), .pivot = pivot});
}

}  // namespace Engine
