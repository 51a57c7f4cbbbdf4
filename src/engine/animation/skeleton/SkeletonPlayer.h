#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton/SkeletonPose.h"
#include "engine/animation/skeleton/TrackEntry.h"
#include "engine/base/Ref.h"

namespace Engine {

class DrawList;
class Fields;
class Material;

/// Everything that can be done with a skeleton, whether a `SkeletonAnimation` or a `SkeletonGraphic` draws it.
/// Changes of animation, skin and attachment show at once: there is nothing to refresh.
class SkeletonPlayer {
public:
  /// A skeleton with nothing in it until one is set.
  const SkeletonData& Data() const { return *data_; }
  void SetSkeleton(std::shared_ptr<SkeletonData> data);
  bool HasAnimation(std::string_view name) const { return data_->FindAnimation(name) != nullptr; }
  bool HasSkin(std::string_view name) const { return data_->FindSkin(name) != nullptr; }

  /// Replaces what the track plays and has queued. Higher tracks lie over lower ones.
  /// An unknown name is reported as missing, changes nothing and gives an empty handle.
  Ref<TrackEntry> Play(std::string_view name, bool loop = false, int track = 0);
  /// Plays once on track 0, then calls back. An unknown name gives an empty handle and no call.
  Ref<TrackEntry> Play(std::string_view name, Owner owner, std::function<void()> onComplete);
  /// Plays when what the track already has completes a cycle.
  Ref<TrackEntry> Queue(std::string_view name, bool loop = false, int track = 0);
  Ref<TrackEntry> Current(int track = 0) const;
  /// Back to the setup pose, with no callbacks left.
  void ClearTracks() { tracks_.clear(); }
  void ClearTrack(int track);

  /// Overrides the skeleton's cross-fade for one pair of animations.
  void SetMix(std::string_view from, std::string_view to, float seconds);
  void SetTimeScale(float scale) { timeScale_ = scale; }
  /// Moves every track on. The component does so in each frame.
  void Advance(float seconds);

  /// The handler gets the name of each `<event>` that is passed.
  template <class Handler>
  Subscription OnEvent(Owner owner, Handler handler) {
    return events_.Add(std::move(owner), std::move(handler));
  }

  /// An unknown name is reported as missing and changes nothing.
  bool SetSkin(std::string_view name);
  /// Later changes to the skin show too. What it lacks comes from the default skin.
  void SetSkin(std::shared_ptr<const Skin> skin) { skin_ = std::move(skin); }
  /// Brightens every sprite whose name contains `spriteName`: 0 is its own colour, 1 twice as bright.
  void SetGlow(std::string_view spriteName, float intensity);
  /// How brightly the sprite is drawn now.
  float GlowOf(const Sprite& sprite) const;

  /// What the slot shows now; null for nothing.
  AttachmentPtr ShownAttachment(std::string_view slot);
  /// Starts decoding the pictures of what the slots show now, so that they are ready when next drawn.
  void PrefetchPictures();
  /// The pose of this moment, until the skeleton is next changed or moved on.
  const SkeletonPose& Pose();

protected:
  SkeletonPlayer();
  ~SkeletonPlayer() = default;

  void DescribeSkeleton(Fields& fields);
  void ApplySkeletonFields();
  /// Starts the template's animation over, unless code has played another since: pooled effects rely on it.
  void ReplayStartAnimation();
  void AdvanceOneFrame();
  /// `frame` takes design pixels to the world.
  void DrawSkeleton(DrawList& list, const Affine& frame, Color tint, const Material* material);

private:
  using EntryPtr = std::shared_ptr<TrackEntry>;

  EntryPtr MakeEntry(std::string_view name, bool loop, const TrackEntry* previous) const;
  EntryPtr EntryOn(int track) const;
  void Begin(EntryPtr entry, int track);
  void AdvanceTrack(int track, float seconds);
  AttachmentPtr AttachmentOf(int slot) const;

  std::shared_ptr<SkeletonData> data_;
  std::shared_ptr<const Skin> skin_;
  std::vector<EntryPtr> tracks_;
  std::map<std::pair<const SkeletonClip*, const SkeletonClip*>, float> mixes_;
  std::map<std::string, float, std::less<>> glows_;
  Signal<std::string> events_;
  SkeletonPose pose_;
  float timeScale_ = 1;
  bool unscaledTime_ = false;

  struct Start {
    std::shared_ptr<SkeletonData> skeleton;
    std::string skin;
    std::string animation;
    bool loop = false;
    Ref<TrackEntry> entry;
  } start_;
};

}  // namespace Engine
