#pragma once

#include <functional>
#include <memory>

#include "engine/base/Curve.h"
#include "engine/scene/Node.h"
#include "engine/tween/Path.h"

namespace Engine {

class TweenState;

enum class LoopType { Restart, Yoyo };

/// `Tween::KillGroup` ends one group at a stroke; the game does that to `Scene` at every scene change.
enum class TweenGroup { Lasting, Scene };

/// The node that a tween acts on, given as the node, a component on it, or a `Ref` to either.
struct TweenTarget {
  TweenTarget(Node& node) : node(node) {}
  TweenTarget(const Component& component) : node(component.GetNode()) {}
  template <class T>
  TweenTarget(const Ref<T>& target) : TweenTarget(*target) {}

  Ref<Node> node;
};

/// A handle to a change over time. The tween starts by itself, takes its start value when its delay is over, and ends
/// silently with its node or owner. Tweens that end in one frame complete in the order in which they were made.
/// A routine can `co_await` one. An empty or finished handle ignores every call.
class Tween {
public:
  static constexpr int kForever = -1;
  static constexpr Ease kDefaultEase = Ease::OutQuad;

  Tween() = default;

  static Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply,
                     Ease ease = kDefaultEase);
  /// Changes nothing; for its `OnComplete`, or as a pause in a sequence.
  static Tween Delay(Owner owner, float seconds);
  /// Plays what is given to `Append` and `Join`.
  static Tween Sequence(Owner owner);

  static Tween Move(TweenTarget target, Vec3 worldPosition, float seconds, Ease ease = kDefaultEase);
  static Tween MoveLocal(TweenTarget target, Vec3 position, float seconds, Ease ease = kDefaultEase);
  static Tween MoveLocalX(TweenTarget target, float x, float seconds, Ease ease = kDefaultEase);
  static Tween MoveLocalY(TweenTarget target, float y, float seconds, Ease ease = kDefaultEase);
  static Tween MoveAnchored(TweenTarget target, Vec2 position, float seconds, Ease ease = kDefaultEase);
  /// To wherever `goal` is by then, or was when it ended.
  static Tween Follow(TweenTarget target, TweenTarget goal, float seconds, Ease ease = kDefaultEase);
  static Tween MoveAlong(TweenTarget target, Path worldPath, float seconds, Ease ease = kDefaultEase);
  static Tween MoveAlongLocal(TweenTarget target, Path path, float seconds, Ease ease = kDefaultEase);
  static Tween Scale(TweenTarget target, Vec3 scale, float seconds, Ease ease = kDefaultEase);
  static Tween Scale(TweenTarget target, float scale, float seconds, Ease ease = kDefaultEase);
  /// Local angles. It turns by the whole difference, so 360 from 0 is a full turn.
  static Tween Rotate(TweenTarget target, Vec3 degrees, float seconds, Ease ease = kDefaultEase);
  static Tween Resize(TweenTarget target, Vec2 sizeDelta, float seconds, Ease ease = kDefaultEase);
  /// A dying tremor of the local position, which ends where it began.
  static Tween Shake(TweenTarget target, Vec3 strength, float seconds, float shakesPerSecond = 10);

  /// For a component with `GetColor` and `SetColor`; `Fade` also for one with `Alpha` and `SetAlpha`.
  template <class T>
  static Tween Tint(const Ref<T>& target, Color color, float seconds, Ease ease = kDefaultEase);
  template <class T>
  static Tween Fade(const Ref<T>& target, float alpha, float seconds, Ease ease = kDefaultEase);

  Tween SetEase(Ease ease) const;
  /// The curve gives the progress for a time from 0 to 1.
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  /// `count` plays in all. A sequence always restarts.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Runs on whatever the time scale.
  Tween SetUnscaled() const;
  /// What was given as seconds is units a second.
  Tween SetSpeedBased() const;
  Tween SetGroup(TweenGroup group) const;
  /// It also ends with this owner.
  Tween OwnedBy(Owner owner) const;
  Tween OnUpdate(Owner owner, std::function<void()> action) const;
  Tween OnComplete(Owner owner, std::function<void()> action) const;

  /// For a sequence: plays `step` after all that it holds so far, or together with the step appended last.
  Tween Append(const Tween& step) const;
  Tween Join(const Tween& step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> action) const;

  bool IsActive() const;
  bool IsDone() const { return !IsActive(); }
  /// Stops where it is, without completing.
  void Kill() const;
  /// Jumps to the end and completes.
  void Complete() const;

  static void KillAll(TweenTarget target);
  static void KillGroup(TweenGroup group);
  static bool IsTweening(TweenTarget target);
  static int ActiveCount();
  /// Those that will end by themselves.
  static int FiniteCount();
  static void Reserve(int capacity);

private:
  /// What a tween does once it knows where it starts.
  struct Motion {
    std::function<void(float progress)> apply;
    float distance = 1;
  };
  friend class TweenState;

  static Tween Start(Owner owner, Ref<Node> node, float seconds, Ease ease, std::function<Motion()> begin);

  template <class V, class Get, class Set>
  static Tween Blend(Owner owner, Node& node, Get get, Set set, V to, float seconds, Ease ease);
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenState> state_;
};

template <class V, class Get, class Set>
Tween Tween::Blend(Owner owner, Node& node, Get get, Set set, V to, float seconds, Ease ease) {
  return Start(std::move(owner), node, seconds, ease, [=] {
    const V from = get();
    Motion motion{[=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }};
    if constexpr (!std::is_same_v<V, Color>) motion.distance = glm::distance(from, to);
    return motion;
  });
}

template <class T>
Tween Tween::Tint(const Ref<T>& target, Color color, float seconds, Ease ease) {
  const auto get = [target] { return target->GetColor(); };
  const auto set = [target](Color value) { target->SetColor(value); };
  return Blend(*target, target->GetNode(), get, set, color, seconds, ease);
}

template <class T>
Tween Tween::Fade(const Ref<T>& target, float alpha, float seconds, Ease ease) {
  if constexpr (requires { target->Alpha(); }) {
    const auto get = [target] { return target->Alpha(); };
    const auto set = [target](float value) { target->SetAlpha(value); };
    return Blend(*target, target->GetNode(), get, set, alpha, seconds, ease);
  } else {
    const auto get = [target] { return target->GetColor().a; };
    const auto set = [target](float value) { target->SetColor(target->GetColor().WithAlpha(value)); };
    return Blend(*target, target->GetNode(), get, set, alpha, seconds, ease);
  }
}

}  // namespace Engine
