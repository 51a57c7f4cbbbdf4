/*
 * Declares the state behind a Tween handle: its settings, signals, owners and place in time. The
 * frame calls Advance on a tween that stands alone, while a sequence seeks its steps directly. A
 * tween ends by finishing, which Rewind undoes for the next loop of a sequence, or by being
 * cancelled, which Rewind leaves as it is.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// One running tween, private to this folder. A sequence is a tween whose motion is its steps.
class TweenState {
public:
  struct Settings {
    // The length of one loop, or a speed until Begin has run if isSpeedBased is set.
    float seconds = 0;
    // Passes once, before the first loop.
    float delay = 0;
    Ease ease = Ease::Linear;
    std::optional<Curve> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    TweenGroup group = TweenGroup::Lasting;
    bool isUnscaled = false;
    bool isSpeedBased = false;
    std::optional<Owner> secondOwner;
  };

  TweenState(Owner owner, Ref<Node> node, std::function<Tween::Motion()> begin)
      : owner_(std::move(owner)), node_(std::move(node)), begin_(std::move(begin)) {}

  bool IsActive() const { return !isFinished_ && !IsCancelled(); }
  /// A step of a sequence is driven by it, not by the frame.
  bool IsStep() const { return isStep_; }
  const Owner& GetOwner() const { return owner_; }
  const Ref<Node>& GetNode() const { return node_; }

  void Advance(float seconds) { Seek(elapsed_ + seconds); }
  void Complete();
  void Kill() { isKilled_ = true; }
  void AddStep(std::shared_ptr<TweenState> step, bool isJoined);

  Settings settings;
  Signal<> updated;
  Signal<> completed;

private:
  struct Step {
    // Counted from the beginning of one loop of the sequence.
    float start;
    std::shared_ptr<TweenState> tween;
  };

  bool IsCancelled() const;
  float TotalSeconds() const;
  void Begin();
  void Seek(double elapsed);
  void Show(int loop, float fraction);
  void SeekSteps(float fraction);
  void Rewind();

  Owner owner_;
  Ref<Node> node_;
  std::function<Tween::Motion()> begin_;
  // Empty until the delay is over, then kept for all loops.
  std::optional<Tween::Motion> motion_;
  std::vector<Step> steps_;
  // Includes the delay.
  double elapsed_ = 0;
  int loop_ = 0;
  bool isStep_ = false;
  bool isFinished_ = false;
  bool isKilled_ = false;
};

}  // namespace Engine
