/*
 * Owns the one current playback and moves it on by a frame whenever a derived class asks. `Run`
 * stops the old playback, binds the new clip and shows its first frame. `AdvanceOneFrame` sends
 * the events passed and then writes the values. Handlers and writes may call `Run` or `Stop`, so
 * the methods work on a local copy of `playback_`.
 */
#include "engine/animation/ClipRunner.h"

#include "engine/animation/Clip.h"
#include "engine/animation/ClipBinding.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace Engine {

// Writing a value may switch a node and so run any code; whoever applies a playback holds on to it meanwhile.
struct ClipRunner::Playback {
  Playback(std::shared_ptr<const Clip> played, float playedSpeed, Node& root)
      : clip(std::move(played)), speed(playedSpeed), binding(*clip, root) {}

  bool IsFinished() const { return !clip->loop && playhead.HasCompleted(); }

  std::shared_ptr<const Clip> clip;
  float speed;
  // Must be declared after `clip`, from which the constructor builds it.
  ClipBinding binding;
  Playhead playhead;
};

float AnimationDelta(const Node& node, std::optional<bool> unscaledTime) {
  return unscaledTime.value_or(node.HasRect()) ? Time::UnscaledDelta() : Time::Delta();
}

void ClipRunner::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("start", start_);
  fields("speed", speed_);
  fields("unscaledTime", unscaledTime_);
}

bool ClipRunner::IsPlaying() const {
  return playback_ && !playback_->IsFinished();
}

const Clip* ClipRunner::CurrentClip() const {
  return playback_ ? playback_->clip.get() : nullptr;
}

bool ClipRunner::HasCompleted() const {
  return playback_ && playback_->playhead.HasCompleted();
}

void ClipRunner::Check(const Clip& clip) {
  const ClipBinding trial(clip, GetNode());
}

void ClipRunner::Run(std::shared_ptr<const Clip> clip, float clipSpeed) {
  // Has to come first: the new binding takes its rest values at its first write, and would
  // otherwise take the old clip's offsets for them.
  Stop();
  const auto playback = std::make_shared<Playback>(std::move(clip), clipSpeed, GetNode());
  playback_ = playback;
  playback->binding.Apply(0);
}

void ClipRunner::Stop() {
  const auto playback = std::exchange(playback_, nullptr);
  if (!playback) return;
  if (playback->clip->loop) {
    playback->binding.RestoreAll();
  } else {
    // An interrupted single play still leaves its absolute tracks at their final values; the
    // relative ones then return to rest.
    if (!playback->IsFinished()) playback->binding.Apply(playback->clip->length);
    playback->binding.RestoreRelative();
  }
}

void ClipRunner::AdvanceOneFrame() {
  if (!IsPlaying()) return;
  const auto playback = playback_;
  const auto onEvent = [&](const std::string& name) {
    events_.Emit(name);
    return playback_ == playback;
  };
  // The speeds multiply: a frame of 0.02 s at 1.5 and a clip speed of 2 advances 0.06 s.
  const float seconds = AnimationDelta(GetNode(), unscaledTime_) * speed_ * playback->speed;
  playback->playhead.Advance(*playback->clip, playback->clip->loop, seconds, onEvent, [] { return true; });
  // A handler may have stopped or replaced this playback, whose values would then overwrite what
  // came after it.
  if (playback_ == playback) playback->binding.Apply(playback->playhead.Time());
}

void ClipRunner::OnDisable() {
  if (!GetNode().IsActiveInHierarchy()) Stop();
}

}  // namespace Engine
