#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

/// The sprites that were packed together.
class SpriteAtlas {
public:
  static constexpr std::string_view kAssetKind = "SpriteAtlas";
  static std::shared_ptr<SpriteAtlas> Load(const AssetSource& source);

  const std::string& Name() const { return name_; }
  const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites_; }
  /// Null when the atlas has none of that name.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

private:
  std::string name_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace Engine
