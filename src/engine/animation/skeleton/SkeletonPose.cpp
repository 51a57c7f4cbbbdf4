/*
 * Turns the tracks into a pose. `Compute` starts from the setup pose, lays the tracks over it from
 * the lowest up, then chains the bones' local placements into skeleton space. `ApplyTrack` blends
 * a whole cross-fade against one snapshot of the pose below it.
 */
#include "engine/animation/skeleton/SkeletonPose.h"

#include "engine/animation/skeleton/TrackEntry.h"

namespace Engine {

void SkeletonPose::Compute(const SkeletonData& data, std::span<const std::shared_ptr<TrackEntry>> tracks) {
  current_.bones.clear();
  current_.slots.clear();
  for (const auto& bone : data.bones) current_.bones.push_back(bone.setup);
  // The attachment is a view of the name in `data`, which must outlive the use of this pose.
  for (const auto& slot : data.slots) current_.slots.push_back({slot.color, slot.attachment});

  for (const auto& entry : tracks) {
    if (entry) ApplyTrack(data, *entry);
  }

  transforms_.resize(data.bones.size());
  for (std::size_t bone = 0; bone < data.bones.size(); ++bone) {
    const Affine local = Affine::Of(current_.bones[bone]);
    const int parent = data.bones[bone].parent;
    transforms_[bone] = parent == SkeletonData::kNone ? local : transforms_[parent] * local;
  }
}

// The entries of a cross-fade share a weight of 1, and each pulls the pose below the track towards its own keys.
void SkeletonPose::ApplyTrack(const SkeletonData& data, const TrackEntry& newest) {
  below_ = current_;
  float share = 1;
  for (const TrackEntry* entry = &newest; entry && share > 0; entry = entry->mixingFrom_.get()) {
    // With B a quarter of the way in over A, B weighs 0.25 and leaves 0.75; A, fully mixed in,
    // takes that and ends the loop. A lower `alpha` weakens an entry without passing its share to
    // the older one.
    const float weight = share * entry->Mix() * entry->alpha;
    share *= 1 - entry->Mix();
    for (const auto& keys : entry->clip_.bones) ApplyBone(keys, data.bones[keys.bone].setup, entry->Time(), weight);
    for (const auto& keys : entry->clip_.slots) ApplySlot(keys, entry->Time(), weight);
  }
  // Names cannot be blended, so the newest entry's attachment shows from the start of the fade.
  for (const auto& keys : newest.clip_.slots) {
    if (keys.attachment) current_.slots[keys.slot].attachment = keys.attachment.Held(newest.Time());
  }
}

void SkeletonPose::ApplyBone(const SkeletonClip::BoneKeys& keys, const Placement& setup, float time, float weight) {
  const Placement& below = below_.bones[keys.bone];
  Placement& bone = current_.bones[keys.bone];
  if (keys.position || keys.x || keys.y) {
    const Vec2 offset =
        keys.position.Evaluate(time, Vec2(0)) + Vec2(keys.x.Evaluate(time, 0), keys.y.Evaluate(time, 0));
    // Differences are taken from the snapshot, so the shares simply add up: below 10, with targets
    // 20 at 0.25 and 40 at 0.75, gives 10 + 2.5 + 22.5 = 35.
    bone.position += (setup.position + offset - below.position) * weight;
  }
  if (keys.rotation) bone.rotation += (setup.rotation + keys.rotation.Evaluate(time) - below.rotation) * weight;
  if (keys.scale) bone.scale += (setup.scale * keys.scale.Evaluate(time) - below.scale) * weight;
}

void SkeletonPose::ApplySlot(const SkeletonClip::SlotKeys& keys, float time, float weight) {
  const Color& below = below_.slots[keys.slot].color;
  // Colour keys are absolute, unlike bone keys; without any, the target is the colour below, which
  // changes nothing.
  Color target = keys.color.Evaluate(time, below);
  target.a = keys.alpha.Evaluate(time, target.a);

  Color& color = current_.slots[keys.slot].color;
  for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
    color.*channel += (target.*channel - below.*channel) * weight;
  }
}

}  // namespace Engine
