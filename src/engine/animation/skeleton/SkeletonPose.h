#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton/SkeletonData.h"

namespace Engine {

class TrackEntry;

/// Where the bones stand and what the slots show at one moment. It is worked out afresh from the setup pose and the
/// tracks whenever somebody looks, so a skeleton that is not drawn costs next to nothing.
class SkeletonPose {
public:
  struct SlotState {
    Color color;
    std::string_view attachment;
  };

  void Compute(const SkeletonData& data, std::span<const std::shared_ptr<TrackEntry>> tracks);

  /// In the skeleton's own space.
  const Affine& BoneTransform(int bone) const { return transforms_[bone]; }
  const SlotState& Slot(int slot) const { return current_.slots[slot]; }

private:
  struct Local {
    std::vector<Placement> bones;
    std::vector<SlotState> slots;
  };

  void ApplyTrack(const SkeletonData& data, const TrackEntry& newest);
  void ApplyBone(const SkeletonClip::BoneKeys& keys, const Placement& setup, float time, float weight);
  void ApplySlot(const SkeletonClip::SlotKeys& keys, float time, float weight);

  Local current_;
  /// What the tracks below the one being applied have left.
  Local below_;
  std::vector<Affine> transforms_;
};

}  // namespace Engine
