#pragma once

#include <memory>
#include <string_view>

#include "core/ConstDefine.h"
#include "core/singleton/Singleton.h"
#include "engine/base/Strings.h"

namespace Engine {
struct Sprite;
class SpriteAtlas;
class Texture;
}  // namespace Engine

namespace Zorvik::Resource {

/// Pictures from the bundles. Whatever is absent gives null and is reported as missing.
class RTexture final : public Singleton<RTexture> {
public:
  /// An uncached character sprite comes in the quality that suits the device. The empty name gives null quietly.
  std::shared_ptr<Sprite> LoadSprite(std::string_view name, std::string_view abName = ConstDefine::ItemSpriteBundle,
                                     bool isCache = false);
  std::shared_ptr<Sprite> LoadItemIcon(int id);
  std::shared_ptr<SpriteAtlas> LoadSpriteAtlas(std::string_view name);
  std::shared_ptr<Texture> LoadTexture(std::string_view name, std::string_view abName);
  /// A backdrop, poster or other large picture.
  std::shared_ptr<Texture> LoadWebp(std::string_view name, bool isCache = false);

  void Dispose();

private:
  StringMap<std::shared_ptr<Sprite>> allSprites_;
  StringMap<std::shared_ptr<Texture>> allTextures_;
};

}  // namespace Zorvik::Resource
