#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Timeline.h"
#include "engine/animation/skeleton/Skin.h"
#include "engine/base/Curve.h"

namespace Engine {

class AssetSource;

/// One named animation of a skeleton.
struct SkeletonClip : Timeline {
  /// Relative to the setup pose.
  struct BoneKeys {
    int bone = 0;
    KeyFrames<Vec2> position, scale;
    KeyFrames<float> x, y, rotation;
  };
  struct SlotKeys {
    int slot = 0;
    KeyFrames<Color> color;
    KeyFrames<float> alpha;
    KeyFrames<std::string> attachment;
  };

  std::vector<BoneKeys> bones;
  std::vector<SlotKeys> slots;
};

/// What all instances of one skeleton share. docs/animation.md gives the format.
struct SkeletonData {
  static constexpr std::string_view kAssetKind = "Skeleton";
  static constexpr std::string_view kDefaultSkin = "default";
  static constexpr int kNone = -1;

  struct Bone {
    /// Empty for the root and for the bone that each slot has to itself.
    std::string name;
    int parent = kNone;
    Placement setup;
  };
  struct Slot {
    std::string name;
    int bone = 0;
    Color color;
    bool isAdditive = false;
    /// The attachment of the setup pose.
    std::string attachment;
  };

  static std::shared_ptr<SkeletonData> Load(const AssetSource& source);
  static std::shared_ptr<SkeletonData> FromXml(const XmlElement& xml);

  /// An index, or `kNone`.
  int FindBone(std::string_view boneName) const;
  int FindSlot(std::string_view slotName) const;
  /// Null when absent.
  std::shared_ptr<const Skin> FindSkin(std::string_view skinName) const;
  const SkeletonClip* FindAnimation(std::string_view animationName) const;

  std::string name;
  /// Seconds for which one animation fades into the next.
  float mix = 0;
  /// Parents come before their children.
  std::vector<Bone> bones;
  /// From back to front.
  std::vector<Slot> slots;
  /// The first is the default skin.
  std::vector<std::shared_ptr<Skin>> skins;
  std::vector<SkeletonClip> animations;
};

}  // namespace Engine
