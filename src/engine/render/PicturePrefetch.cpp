/*
 * Walks a template's XML tree, collects the textures that its attributes lead to, and asks each to
 * prefetch itself. The set holds a texture once, however many sprites are cut from it. Its
 * pointers keep the textures alive until they are handed to the caller.
 */
#include "engine/render/PicturePrefetch.h"

#include <set>

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/base/Xml.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {

/// The fields that name pictures: a sprite, a texture, or a list of sprites.
constexpr std::string_view kSprite = "sprite";
constexpr std::string_view kTexture = "texture";
constexpr std::string_view kSprites = "sprites";

void Collect(const XmlElement& element, std::set<std::shared_ptr<Texture>>& textures) {
  const auto addSprite = [&](std::string_view name) {
    // A name without a sprite is passed over, since prefetching is only a head start.
    if (const auto sprite = Assets::Find<Sprite>(name); sprite && sprite->texture) textures.insert(sprite->texture);
  };
  // Goes by the attribute's name alone, on any element: a picture in a field of another name is
  // not collected.
  for (const auto& [name, value] : element.attributes) {
    if (name == kSprite) {
      addSprite(value);
    } else if (name == kSprites) {
      for (const std::string_view word : SplitWords(value)) addSprite(word);
    } else if (name == kTexture) {
      if (const auto texture = Assets::Find<Texture>(value)) textures.insert(texture);
    }
  }
  for (const XmlElement& child : element.children) Collect(child, textures);
}

}  // namespace

std::vector<std::shared_ptr<Texture>> PrefetchPictures(const Template& source) {
  std::set<std::shared_ptr<Texture>> textures;
  Collect(source.Root(), textures);
  for (const auto& texture : textures) texture->Prefetch();
  // In the order of the set, which is by pointer and not by place in the template.
  return {textures.begin(), textures.end()};
}

}  // namespace Engine
