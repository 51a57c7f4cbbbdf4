/*
 * Plays a skeleton's clips on numbered tracks and draws the result. `Play` and `Queue` make
 * entries; `Begin` puts one on its track and links the entry it replaces behind it, which forms
 * the cross-fade. `Advance` moves playheads and fade times and calls the handlers, without
 * touching the pose. Drawing or asking for an attachment first computes the pose from the tracks,
 * then looks in the chosen skin and after that in the default one.
 */
#include "engine/animation/skeleton/SkeletonPlayer.h"

#include "engine/assets/Assets.h"
#include "engine/base/Diagnostics.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Stands in for a missing skeleton, so `data_` is never null and lookups simply find nothing.
const std::shared_ptr<SkeletonData>& EmptySkeleton() {
  static const auto empty = std::make_shared<SkeletonData>();
  return empty;
}

}  // namespace

SkeletonPlayer::SkeletonPlayer() : data_(EmptySkeleton()) {}

// Mixes are keyed by clip addresses in the old data, and skins by its slot indices, so both are
// dropped. `start_.skeleton` is copied before `data` is moved from.
void SkeletonPlayer::SetSkeleton(std::shared_ptr<SkeletonData> data) {
  ClearTracks();
  mixes_.clear();
  skin_ = nullptr;
  start_.skeleton = data;
  data_ = data ? std::move(data) : EmptySkeleton();
}

Ref<TrackEntry> SkeletonPlayer::Play(std::string_view name, bool loop, int track) {
  const EntryPtr entry = MakeEntry(name, loop, EntryOn(track).get());
  if (entry) Begin(entry, track);
  return entry.get();
}

Ref<TrackEntry> SkeletonPlayer::Play(std::string_view name, Owner owner, std::function<void()> onComplete) {
  const Ref<TrackEntry> entry = Play(name);
  if (entry && onComplete) entry->OnComplete(std::move(owner), std::move(onComplete));
  return entry;
}

Ref<TrackEntry> SkeletonPlayer::Queue(std::string_view name, bool loop, int track) {
  EntryPtr last = EntryOn(track);
  while (last && last->next_) last = last->next_;
  // An entry that has ended for good reaches no further cycle end at which to start a successor,
  // so the new one plays at once.
  if (!last || last->IsFinished()) return Play(name, loop, track);
  last->next_ = MakeEntry(name, loop, last.get());
  return last->next_.get();
}

Ref<TrackEntry> SkeletonPlayer::Current(int track) const {
  return EntryOn(track).get();
}

void SkeletonPlayer::ClearTrack(int track) {
  if (EntryOn(track)) tracks_[track] = nullptr;
}

void SkeletonPlayer::SetMix(std::string_view from, std::string_view to, float seconds) {
  mixes_[{data_->FindAnimation(from), data_->FindAnimation(to)}] = seconds;
}

SkeletonPlayer::EntryPtr SkeletonPlayer::MakeEntry(std::string_view name, bool loop, const TrackEntry* previous) const {
  const SkeletonClip* clip = data_->FindAnimation(name);
  if (!clip) {
    Diagnostics::ReportMissing("animation", fmt::format("{}/{}", data_->name, name));
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>(*clip, loop);
  const auto mix = previous ? mixes_.find({&previous->clip_, clip}) : mixes_.end();
  // With a skeleton mix of 0.2 and an override of 0.5 from walk to run, run gets 0.5 after walk
  // and 0.2 after another clip.
  entry->mixDuration = mix == mixes_.end() ? data_->mix : mix->second;
  return entry;
}

SkeletonPlayer::EntryPtr SkeletonPlayer::EntryOn(int track) const {
  return track >= 0 && track < std::ssize(tracks_) ? tracks_[track] : nullptr;
}

// `entry` is held by value since it may be the very `next_` that is cleared here. Clearing it
// drops what was queued behind the replaced entry, while a queue behind `entry` itself stays.
void SkeletonPlayer::Begin(EntryPtr entry, int track) {
  if (track < 0) throw Error("skeleton {} has no track {}", data_->name, track);
  if (track >= std::ssize(tracks_)) tracks_.resize(track + 1);
  if (const EntryPtr previous = tracks_[track]) {
    previous->next_ = nullptr;
    // One that was replaced in the frame of its start has never shown, and takes no part in the fade.
    entry->mixingFrom_ = previous->hasAdvanced_ ? previous : previous->mixingFrom_;
  }
  tracks_[track] = std::move(entry);
}

void SkeletonPlayer::Advance(float seconds) {
  // Indexed, with the size read anew in each round, as handlers may add or clear tracks.
  for (int track = 0; track < std::ssize(tracks_); ++track) {
    if (tracks_[track]) AdvanceTrack(track, seconds * timeScale_);
  }
}

void SkeletonPlayer::AdvanceTrack(int track, float seconds) {
  // Handlers may replace both the entry and the skeleton.
  const EntryPtr entry = tracks_[track];
  // Not read below, but it keeps the old clips and the event name being emitted alive when a
  // handler sets another skeleton.
  const auto data = data_;

  entry->hasAdvanced_ = true;
  // Each entry in the chain fades out the one behind it. Once its mix is full, older entries would
  // have no weight in the pose, so the chain is cut there.
  for (TrackEntry* fading = entry.get(); fading->mixingFrom_; fading = fading->mixingFrom_.get()) {
    fading->mixTime_ += seconds;
    if (fading->Mix() >= 1) {
      fading->mixingFrom_ = nullptr;
      break;
    }
    TrackEntry& from = *fading->mixingFrom_;
    // Outgoing animations keep moving but no longer report events or completions; returning true
    // lets their playheads run on.
    const auto unheard = [](const auto&...) { return true; };
    from.playhead_.Advance(from.clip_, from.loop_, seconds * from.timeScale, unheard, unheard);
  }

  const auto onEvent = [&](const std::string& name) {
    events_.Emit(name);
    // False once a handler has replaced or cleared the entry, which stops the playhead before it
    // passes more events.
    return EntryOn(track) == entry;
  };
  const auto onCycle = [&] {
    // Completion comes first, so a handler that plays something else overrides the queue. A
    // looping clip gets here at each end too, which is where a queued entry takes over from it.
    entry->completed_.Emit();
    if (EntryOn(track) == entry && entry->next_) Begin(entry->next_, track);
    return EntryOn(track) == entry;
  };
  entry->playhead_.Advance(entry->clip_, entry->loop_, seconds * entry->timeScale, onEvent, onCycle);
}

void SkeletonPlayer::AdvanceOneFrame() {
  Advance(unscaledTime_ ? Time::UnscaledDelta() : Time::Delta());
}

bool SkeletonPlayer::SetSkin(std::string_view name) {
  const auto skin = data_->FindSkin(name);
  if (skin) {
    skin_ = skin;
  } else {
    Diagnostics::ReportMissing("skin", fmt::format("{}/{}", data_->name, name));
  }
  return skin != nullptr;
}

void SkeletonPlayer::SetGlow(std::string_view spriteName, float intensity) {
  if (intensity == 0) {
    glows_.erase(std::string(spriteName));
  } else {
    glows_[std::string(spriteName)] = intensity;
  }
}

float SkeletonPlayer::GlowOf(const Sprite& sprite) const {
  // The map is sorted by name and the first key that matches decides; several glows do not add up.
  const auto found = std::ranges::find_if(glows_, [&](const auto& glow) { return Contains(sprite.name, glow.first); });
  return found == glows_.end() ? 0 : found->second;
}

const SkeletonPose& SkeletonPlayer::Pose() {
  // Computed anew on each call, with no cache to invalidate. `AttachmentOf` reads `pose_` as it
  // stands, so its callers come here first.
  pose_.Compute(*data_, tracks_);
  return pose_;
}

AttachmentPtr SkeletonPlayer::ShownAttachment(std::string_view slot) {
  const int index = data_->FindSlot(slot);
  if (index == SkeletonData::kNone) return nullptr;
  Pose();
  return AttachmentOf(index);
}

void SkeletonPlayer::PrefetchPictures() {
  Pose();
  for (int index = 0; index < std::ssize(data_->slots); ++index) {
    const AttachmentPtr attachment = AttachmentOf(index);
    if (attachment && attachment->sprite && attachment->sprite->texture) attachment->sprite->texture->Prefetch();
  }
}

AttachmentPtr SkeletonPlayer::AttachmentOf(int slot) const {
  const std::string_view name = pose_.Slot(slot).attachment;
  AttachmentPtr attachment = skin_ ? skin_->Find(slot, name) : nullptr;
  return attachment ? attachment : data_->skins.front()->Find(slot, name);
}

void SkeletonPlayer::DrawSkeleton(DrawList& list, const Affine& frame, Color tint, const Material* material) {
  const SkeletonPose& pose = Pose();
  for (int index = 0; index < std::ssize(data_->slots); ++index) {
    const AttachmentPtr attachment = AttachmentOf(index);
    if (!attachment || !attachment->sprite) continue;

    const auto& slot = data_->slots[index];
    const Sprite& sprite = *attachment->sprite;
    const float brightness = 1 + GlowOf(sprite);
    const Color color = pose.Slot(index).color * tint * Color{brightness, brightness, brightness};
    const Affine transform = frame * pose.BoneTransform(slot.bone) * Affine::Of(attachment->placement);
    // The pivot is a fraction of the size: 100 by 40 with a pivot of (0.5, 0.25) spans (-50, -10)
    // to (50, 30).
    const Rect region{-attachment->pivot * attachment->size, (1.0f - attachment->pivot) * attachment->size};
    list.AddRect({sprite.texture.get(), material, slot.isAdditive}, transform.ToMatrix(), region, sprite.uv, color);
  }
}

void SkeletonPlayer::DescribeSkeleton(Fields& fields) {
  fields("skeleton", start_.skeleton);
  fields("skin", start_.skin);
  fields("animation", start_.animation);
  fields("loop", start_.loop);
  fields("timeScale", timeScale_);
  fields("unscaledTime", unscaledTime_);
}

void SkeletonPlayer::ApplySkeletonFields() {
  // A skeleton already in use is left alone, so applying the fields again does not restart its
  // animation. Skin and animation follow `SetSkeleton`, which clears both and supplies the data
  // they are looked up in.
  if (!start_.skeleton || start_.skeleton == data_) return;
  SetSkeleton(start_.skeleton);
  if (!start_.skin.empty()) SetSkin(start_.skin);
  if (!start_.animation.empty()) start_.entry = Play(start_.animation, start_.loop);
}

void SkeletonPlayer::ReplayStartAnimation() {
  // A fresh playhead also forgets the events passed and the completion, so both are reported
  // again.
  if (start_.entry && start_.entry == Current()) start_.entry->playhead_ = {};
}

}  // namespace Engine
