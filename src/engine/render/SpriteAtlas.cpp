/*
 * Loads an atlas as a list of sprites that are assets themselves, and finds one by name.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/assets/Assets.h"

namespace Engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const AssetSource& source) {
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name_ = source.Name();
  const XmlElement xml = source.Xml();
  for (const XmlElement& entry : xml.children) {
    // An entry that yields no sprite is left out, so the list can be shorter than the XML.
    if (auto sprite = entry.Require<std::shared_ptr<Sprite>>("name")) atlas->sprites_.push_back(std::move(sprite));
  }
  return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  // Of two sprites with one name, the first listed is found.
  const auto found = std::ranges::find(sprites_, name, &Sprite::name);
  return found == sprites_.end() ? nullptr : *found;
}

}  // namespace Engine
