/*
 * Finds the parts of a skeleton by exact name with a linear scan in which the first match wins; a
 * miss gives `kNone` or null, so callers test the result before they use it.
 */
#include "engine/animation/skeleton/SkeletonData.h"

#include "engine/assets/Assets.h"

namespace Engine {
namespace {

template <class Named>
int IndexOf(const std::vector<Named>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Named::name);
  return found == items.end() ? SkeletonData::kNone : static_cast<int>(found - items.begin());
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::Load(const AssetSource& source) {
  return FromXml(source.Xml());
}

int SkeletonData::FindBone(std::string_view boneName) const {
  return IndexOf(bones, boneName);
}

int SkeletonData::FindSlot(std::string_view slotName) const {
  return IndexOf(slots, slotName);
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view skinName) const {
  const auto found = std::ranges::find(skins, skinName, &Skin::Name);
  return found == skins.end() ? nullptr : *found;
}

// The pointer leads into `animations`, and `SkeletonPlayer` keys its mixes by it, so the vector
// must not grow once a player uses the skeleton.
const SkeletonClip* SkeletonData::FindAnimation(std::string_view animationName) const {
  const int index = IndexOf(animations, animationName);
  return index == kNone ? nullptr : &animations[index];
}

}  // namespace Engine
