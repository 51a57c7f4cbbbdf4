/*
 * Fetches animations, materials, sounds and icon lists by name. What lives in a bundle goes
 * through the `ResourcesAssetManager`, which reports an absent asset as missing, while sounds come
 * straight from the loose resources.
 */
#include "core/resource/Loaders.h"

#include "core/ConstDefine.h"
#include "core/resource/ResourcesAssetManager.h"
#include "core/util/StringUtils.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Clip.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Xml.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Zorvik::Resource {

std::shared_ptr<Clip> RAnimation::LoadAnimation(std::string_view name) {
  return ResourcesAssetManager::Instance().RequireAsset<Clip>(ConstDefine::AnimationBundle, name);
}

std::shared_ptr<AnimatorController> RAnimation::LoadAnimator(std::string_view name) {
  return ResourcesAssetManager::Instance().RequireAsset<AnimatorController>(ConstDefine::AnimationBundle, name);
}

std::shared_ptr<Material> RMaterial::Load(std::string_view name) {
  return ResourcesAssetManager::Instance().RequireAsset<Material>(ConstDefine::MaterialBundle, name);
}

std::shared_ptr<AudioClip> RAudio::Load(std::string_view path, std::string_view name) {
  // Callers leave out the common folder: the path "bgm" becomes "Audio/bgm" before the name is
  // joined to it.
  return Resources::Load<AudioClip>(StringUtils::Fullname(fmt::format("Audio/{}", path), name));
}

std::shared_ptr<ItemIconAtlas> ItemIconAtlas::Load(const AssetSource& source) {
  auto atlas = std::make_shared<ItemIconAtlas>();
  source.Xml().Read("items", atlas->items);
  return atlas;
}

std::shared_ptr<Sprite> ItemIconAtlas::GetByName(std::string_view name) const {
  // The wanted name is lowered once, in the capture, and each sprite's name as it is compared, so
  // "Item_1001" finds "item_1001". Empty entries in the list are passed over, and of two names
  // that differ only in case the first wins.
  const auto found = std::ranges::find_if(
      items, [wanted = ToLower(name)](const auto& sprite) { return sprite && ToLower(sprite->name) == wanted; });
  return found == items.end() ? nullptr : *found;
}

}  // namespace Zorvik::Resource
