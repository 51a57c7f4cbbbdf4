#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace Engine {
class AssetSource;
class Material;
struct Sprite;
struct AnimatorController;
struct AudioClip;
struct Clip;
}  // namespace Engine

// The loaders that keep no cache. Each gives null for what is absent.
namespace Zorvik::Resource {

namespace RAnimation {
std::shared_ptr<Clip> LoadAnimation(std::string_view name);
std::shared_ptr<AnimatorController> LoadAnimator(std::string_view name);
}  // namespace RAnimation

namespace RMaterial {
std::shared_ptr<Material> Load(std::string_view name);
}

namespace RAudio {
/// From the resources under "Audio/".
std::shared_ptr<AudioClip> Load(std::string_view path, std::string_view name);
}  // namespace RAudio

/// A list of icons as a data asset: `<ItemIconAtlas name="icons" items="item_1001 item_1002"/>`.
struct ItemIconAtlas {
  static constexpr std::string_view kAssetKind = "ItemIconAtlas";
  static std::shared_ptr<ItemIconAtlas> Load(const AssetSource& source);

  /// Whatever the case of its letters.
  std::shared_ptr<Sprite> GetByName(std::string_view name) const;

  std::vector<std::shared_ptr<Sprite>> items;
};

}  // namespace Zorvik::Resource
