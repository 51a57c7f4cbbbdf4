#pragma once

#include <memory>
#include <string>

#include "engine/animation/Timeline.h"
#include "engine/base/Signal.h"

namespace Engine {

struct SkeletonClip;

/// One playing of an animation on a skeleton. It lives until another has replaced it and it has faded out.
class TrackEntry final : public Object {
public:
  TrackEntry(const SkeletonClip& clip, bool loop) : clip_(clip), loop_(loop) {}

  const std::string& Name() const;
  float Length() const;
  /// Seconds into the current cycle.
  float Time() const { return playhead_.Time(); }
  bool IsLooping() const { return loop_; }
  /// A single play that has ended. It goes on showing its last frame.
  bool IsFinished() const { return !loop_ && playhead_.HasCompleted(); }

  /// Called at the end of every cycle, and never once the entry has been replaced. It may play something else.
  template <class Handler>
  Subscription OnComplete(Owner owner, Handler handler) {
    return completed_.Add(std::move(owner), std::move(handler));
  }

  float timeScale = 1;
  /// How strongly it moves the pose that the tracks below it leave.
  float alpha = 1;
  /// Seconds for which it fades in over the entry that it replaced.
  float mixDuration = 0;

private:
  friend class SkeletonPlayer;
  friend class SkeletonPose;

  /// How far it has faded in, from 0 to 1.
  float Mix() const { return mixingFrom_ && mixTime_ < mixDuration ? mixTime_ / mixDuration : 1; }

  const SkeletonClip& clip_;
  bool loop_;
  Playhead playhead_;
  Signal<> completed_;
  float mixTime_ = 0;
  bool hasAdvanced_ = false;
  std::shared_ptr<TrackEntry> mixingFrom_;
  std::shared_ptr<TrackEntry> next_;
};

}  // namespace Engine
