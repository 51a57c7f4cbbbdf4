/*
 * Keeps the list of running tweens, moves them on once a frame and carries out what is asked of a
 * handle. The list holds strong references and a Tween only a weak one, so a handle does not keep
 * an ended tween alive. Start puts a state into the list and the Tweens hook advances it. States
 * that have ended or become steps of a sequence leave the list at the end of that pass. The
 * setters, Kill and Complete go through With, which does nothing for an ended tween.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Diagnostics.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenState.h"

namespace Engine {
namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

bool IsDriven(const std::shared_ptr<TweenState>& tween) {
  return tween->IsActive() && !tween->IsStep();
}

// An exception ends only the tween that threw it; the others still get their turn.
void Advance(TweenState& tween) {
  try {
    tween.Advance(tween.settings.isUnscaled ? Time::UnscaledDelta() : Time::Delta());
  } catch (...) {
    tween.Kill();
    Diagnostics::ReportException();
  }
}

// Callbacks may add tweens and so reallocate the list. The first loop therefore goes by index up
// to the old count and removes nothing; letting go is left to the second.
void AdvanceAll() {
  // One that is made meanwhile starts with the next frame.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    if (IsDriven(tweens[i])) Advance(*tweens[i]);
  }
  for (auto& tween : tweens) {
    // The move leaves a null entry, which the erase below takes out. A step lives on through the
    // reference that its sequence holds.
    if (!IsDriven(tween)) World::FreeAtEndOfFrame(std::move(tween));
  }
  std::erase(tweens, nullptr);
}

const World::Hook kStepHook(Stage::Tweens, &AdvanceAll);
// The list is swapped out first, so code run by the dying states finds it empty.
const World::Hook kResetHook(Stage::ShutDown, [] { std::exchange(tweens, {}).clear(); });

}  // namespace

Tween Tween::Start(Owner owner, Ref<Node> node, float seconds, Ease ease, std::function<Motion()> begin) {
  Tween tween;
  tween.state_ = tweens.emplace_back(std::make_shared<TweenState>(std::move(owner), std::move(node), std::move(begin)));
  tweens.back()->settings = {.seconds = std::max(seconds, 0.0f), .ease = ease};
  return tween;
}

template <class Change>
Tween Tween::With(Change change) const {
  // A callback may overwrite the handle that this was called on.
  const Tween self = *this;
  // The lock keeps the state alive for the whole change, even if the list lets go of it meanwhile.
  if (const auto state = state_.lock(); state && state->IsActive()) change(*state);
  return self;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& state) { state.settings.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
  return With([&](TweenState& state) { state.settings.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& state) { state.settings.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return With([&](TweenState& state) {
    state.settings.loops = count;
    state.settings.loopType = type;
  });
}

Tween Tween::SetUnscaled() const {
  return With([](TweenState& state) { state.settings.isUnscaled = true; });
}

Tween Tween::SetSpeedBased() const {
  return With([](TweenState& state) { state.settings.isSpeedBased = true; });
}

Tween Tween::SetGroup(TweenGroup group) const {
  return With([&](TweenState& state) { state.settings.group = group; });
}

Tween Tween::OwnedBy(Owner owner) const {
  return With([&](TweenState& state) { state.settings.secondOwner = std::move(owner); });
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> action) const {
  return With([&](TweenState& state) {
    if (action) state.updated.Add(std::move(owner), std::move(action));
  });
}

Tween Tween::OnComplete(Owner owner, std::function<void()> action) const {
  return With([&](TweenState& state) {
    if (action) state.completed.Add(std::move(owner), std::move(action));
  });
}

Tween Tween::Append(const Tween& step) const {
  return With([&](TweenState& state) {
    if (auto added = step.state_.lock()) state.AddStep(std::move(added), false);
  });
}

Tween Tween::Join(const Tween& step) const {
  return With([&](TweenState& state) {
    if (auto added = step.state_.lock()) state.AddStep(std::move(added), true);
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return With([&](TweenState& state) { Append(Delay(state.GetOwner(), seconds)); });
}

// A step of no length, whose completion runs the action when the sequence gets there.
Tween Tween::AppendCallback(std::function<void()> action) const {
  return With([&](TweenState& state) { Append(Delay(state.GetOwner(), 0).OnComplete(state.GetOwner(), action)); });
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsActive();
}

void Tween::Kill() const {
  With([](TweenState& state) { state.Kill(); });
}

void Tween::Complete() const {
  With([](TweenState& state) { state.Complete(); });
}

// Killing only sets a flag, so the list does not change under the loop. Tweens made without a
// node, such as those of Value, match no target.
void Tween::KillAll(TweenTarget target) {
  for (const auto& tween : tweens) {
    if (tween->IsActive() && tween->GetNode() == target.node) tween->Kill();
  }
}

// The group of the sequence counts, not that of its steps, as only the sequence is driven by the
// frame.
void Tween::KillGroup(TweenGroup group) {
  for (const auto& tween : tweens) {
    if (IsDriven(tween) && tween->settings.group == group) tween->Kill();
  }
}

bool Tween::IsTweening(TweenTarget target) {
  return std::ranges::any_of(tweens,
                             [&](const auto& tween) { return IsDriven(tween) && tween->GetNode() == target.node; });
}

int Tween::ActiveCount() {
  return static_cast<int>(std::ranges::count_if(tweens, IsDriven));
}

int Tween::FiniteCount() {
  const auto isFinite = [](const auto& tween) { return IsDriven(tween) && tween->settings.loops != kForever; };
  return static_cast<int>(std::ranges::count_if(tweens, isFinite));
}

void Tween::Reserve(int capacity) {
  tweens.reserve(capacity);
}

}  // namespace Engine
