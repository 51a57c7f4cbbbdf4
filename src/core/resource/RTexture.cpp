/*
 * Loads sprites, atlases and textures from the bundles, with two optional caches by name. Uncached
 * sprites pass through a choice of quality that depends on the level in the `GameDriver`; cached
 * ones come from exactly the bundle asked for. Large pictures arrive as raw bytes, which
 * `WebpHelper` turns into textures.
 */
#include "core/resource/RTexture.h"

#include "core/app/GameDriver.h"
#include "core/resource/ResourcesAssetManager.h"
#include "core/resource/WebpHelper.h"
#include "engine/assets/RawData.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace Zorvik::Resource {
namespace {

template <class T>
std::shared_ptr<T> Load(std::string_view bundle, std::string_view name) {
  return ResourcesAssetManager::Instance().RequireAsset<T>(bundle, name);
}

std::string_view RoleBundleForDevice() {
  switch (GameDriver::Instance().deviceLevel) {
    case DevicePerformanceLevel::High: return ConstDefine::RoleSpriteBundle;
    case DevicePerformanceLevel::Mid: return ConstDefine::RoleSpriteMidBundle;
    // `Low` and `SuperLow` share the smallest sprites.
    default: return ConstDefine::RoleSpriteLowBundle;
  }
}

std::shared_ptr<Sprite> LoadForDevice(std::string_view name, std::string_view bundle) {
  try {
    // Only a request for the full-quality role bundle is redirected. On a `Mid` device the mid
    // bundle is tried first, quietly, and if the sprite isn't there the full-quality one is used.
    // Just that second attempt reports a missing sprite.
    if (bundle == ConstDefine::RoleSpriteBundle) {
      if (auto fitting = ResourcesAssetManager::Instance().LoadAsset<Sprite>(RoleBundleForDevice(), name))
        return fitting;
    }
    return Load<Sprite>(bundle, name);
  } catch (const Error&) {
    Log::Warning("load fali sprite = {}", name);
    return nullptr;
  }
}

}  // namespace

std::shared_ptr<Sprite> RTexture::LoadSprite(std::string_view name, std::string_view abName, bool isCache) {
  if (name.empty()) return nullptr;
  // An uncached call neither reads nor fills `allSprites_`. It also turns an `Error` into null,
  // which the cached path below lets through.
  if (!isCache) return LoadForDevice(name, abName);
  // The key is the name without its bundle, so the first bundle asked for a name settles what
  // later cached calls get.
  if (const auto known = allSprites_.find(name); known != allSprites_.end()) return known->second;
  const auto sprite = Load<Sprite>(abName, name);
  if (!sprite) Log::Info("Error  can't find sprite {}", name);
  // A null is stored as well, so an absent sprite is looked up and reported once, not on every
  // call, until `Dispose`.
  return allSprites_.emplace(name, sprite).first->second;
}

std::shared_ptr<Sprite> RTexture::LoadItemIcon(int id) {
  return LoadSprite(fmt::format("item_{}", id));
}

std::shared_ptr<SpriteAtlas> RTexture::LoadSpriteAtlas(std::string_view name) {
  return Load<SpriteAtlas>(ConstDefine::SpriteAtlasBundle, name);
}

std::shared_ptr<Texture> RTexture::LoadTexture(std::string_view name, std::string_view abName) {
  auto texture = Load<Texture>(abName, name);
  if (!texture) Log::Info("Error  can't find texture {}", name);
  return texture;
}

std::shared_ptr<Texture> RTexture::LoadWebp(std::string_view name, bool isCache) {
  if (const auto known = allTextures_.find(name); isCache && known != allTextures_.end()) return known->second;
  const auto asset = Load<RawData>(ConstDefine::WebpBundle, name);
  if (!asset) {
    Log::Error("can't load webp res name = {}", name);
    return nullptr;
  }
  auto texture = WebpHelper::LoadWebp(*asset);
  // Unlike sprites, a failed picture is not remembered, and the next call tries again.
  if (texture && isCache) allTextures_.emplace(name, texture);
  return texture;
}

// Drops only the caches' share: a picture that someone still holds lives on.
void RTexture::Dispose() {
  allSprites_.clear();
  allTextures_.clear();
}

}  // namespace Zorvik::Resource
