/*
 * Builds the kinds of tween by giving Start or Blend a way to read the start value, where one is
 * needed, and a way to write the current one. The start is read only when the delay is over, so a
 * tween goes on from wherever an earlier one left the node. Motions along a measurable way also
 * report its length, from which a speed-based tween gets its duration. The closures hold a Ref to
 * the node, since they run long after the call has returned.
 */
#include <numbers>

#include "engine/tween/Tween.h"

namespace Engine {
namespace {

// The axes tremble at rates that never line up, which looks random and needs no random source.
constexpr Vec3 kShakeRates{1.0f, 1.37f, 0.71f};

auto WorldPlacer(const Ref<Node>& node) {
  return [node](Vec3 position) { node->SetPosition(position); };
}

auto LocalPlacer(const Ref<Node>& node) {
  return [node](Vec3 position) { node->SetLocalPosition(position); };
}

// Reads the position afresh for each write and replaces one axis, so tweens of x and y can run on
// the same node at once.
auto AxisPlacer(const Ref<Node>& node, int axis) {
  return [node, axis](float value) {
    Vec3 position = node->LocalPosition();
    position[axis] = value;
    node->SetLocalPosition(position);
  };
}

}  // namespace

// Has an owner but no node. Progress 1 passes exactly `to`, free of rounding. From 2 to 10 is a
// distance of 8, which takes 2 seconds at a speed of 4.
Tween Tween::Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply, Ease ease) {
  return Start(std::move(owner), {}, seconds, ease, [=] {
    return Motion{[=](float t) { apply(t == 1 ? to : Lerp(from, to, t)); }, std::abs(to - from)};
  });
}

Tween Tween::Delay(Owner owner, float seconds) {
  return Start(std::move(owner), {}, seconds, Ease::Linear, {});
}

// Has no length until steps are added. They must come before its first turn in a frame, as an
// empty sequence without a delay is over at once.
Tween Tween::Sequence(Owner owner) {
  return Delay(std::move(owner), 0);
}

// The world position is written on each turn, so a moving parent does not carry the node off its
// line.
Tween Tween::Move(TweenTarget target, Vec3 worldPosition, float seconds, Ease ease) {
  const auto get = [node = target.node] { return node->Position(); };
  return Blend(*target.node, *target.node, get, WorldPlacer(target.node), worldPosition, seconds, ease);
}

Tween Tween::MoveLocal(TweenTarget target, Vec3 position, float seconds, Ease ease) {
  const auto get = [node = target.node] { return node->LocalPosition(); };
  return Blend(*target.node, *target.node, get, LocalPlacer(target.node), position, seconds, ease);
}

Tween Tween::MoveLocalX(TweenTarget target, float x, float seconds, Ease ease) {
  const auto get = [node = target.node] { return node->LocalPosition().x; };
  return Blend(*target.node, *target.node, get, AxisPlacer(target.node, 0), x, seconds, ease);
}

Tween Tween::MoveLocalY(TweenTarget target, float y, float seconds, Ease ease) {
  const auto get = [node = target.node] { return node->LocalPosition().y; };
  return Blend(*target.node, *target.node, get, AxisPlacer(target.node, 1), y, seconds, ease);
}

Tween Tween::MoveAnchored(TweenTarget target, Vec2 position, float seconds, Ease ease) {
  const auto get = [node = target.node] { return node->Rect().AnchoredPosition(); };
  const auto set = [node = target.node](Vec2 value) { node->Rect().SetAnchoredPosition(value); };
  return Blend(*target.node, *target.node, get, set, position, seconds, ease);
}

// The start stays fixed while the end moves with the goal. The distance for a speed is measured to
// where the goal stood at the call.
Tween Tween::Follow(TweenTarget target, TweenTarget goal, float seconds, Ease ease) {
  const auto begin = [node = target.node, goal = goal.node, to = goal.node->Position()] {
    const Vec3 from = node->Position();
    const auto apply = [=, to = to](float t) mutable {
      // The last place seen is remembered and stays the end once the goal is gone.
      if (goal) to = goal->Position();
      node->SetPosition(Lerp(from, to, t));
    };
    return Motion{apply, glm::distance(from, to)};
  };
  return Start(*target.node, target.node, seconds, ease, begin);
}

Tween Tween::MoveAlong(TweenTarget target, Path worldPath, float seconds, Ease ease) {
  return Start(*target.node, target.node, seconds, ease,
               [place = WorldPlacer(target.node), path = std::move(worldPath)] {
                 return Motion{[=](float t) { place(path.PointAt(t)); }, path.Length()};
               });
}

Tween Tween::MoveAlongLocal(TweenTarget target, Path path, float seconds, Ease ease) {
  return Start(*target.node, target.node, seconds, ease, [place = LocalPlacer(target.node), path = std::move(path)] {
    return Motion{[=](float t) { place(path.PointAt(t)); }, path.Length()};
  });
}

Tween Tween::Scale(TweenTarget target, Vec3 scale, float seconds, Ease ease) {
  const auto get = [node = target.node] { return node->LocalScale(); };
  const auto set = [node = target.node](Vec3 value) { node->SetLocalScale(value); };
  return Blend(*target.node, *target.node, get, set, scale, seconds, ease);
}

Tween Tween::Scale(TweenTarget target, float scale, float seconds, Ease ease) {
  return Scale(std::move(target), Vec3(scale), seconds, ease);
}

// Blends the angles as plain numbers and does not look for the shorter way round: from 350 to 10
// it passes 180 at the middle.
Tween Tween::Rotate(TweenTarget target, Vec3 degrees, float seconds, Ease ease) {
  const auto get = [node = target.node] { return node->LocalRotation(); };
  const auto set = [node = target.node](Vec3 value) { node->SetLocalRotation(value); };
  return Blend(*target.node, *target.node, get, set, degrees, seconds, ease);
}

Tween Tween::Resize(TweenTarget target, Vec2 sizeDelta, float seconds, Ease ease) {
  const auto get = [node = target.node] { return node->Rect().SizeDelta(); };
  const auto set = [node = target.node](Vec2 value) { node->Rect().SetSizeDelta(value); };
  return Blend(*target.node, *target.node, get, set, sizeDelta, seconds, ease);
}

// The sine is 0 at the start and the factor 1 - t is 0 at the end, so the node leaves its rest and
// returns to it without a jump. 10 shakes a second for 0.5 seconds make 5 half waves on x; at t =
// 0.1 that gives sin(pi / 2) * 0.9, nine tenths of the strength.
Tween Tween::Shake(TweenTarget target, Vec3 strength, float seconds, float shakesPerSecond) {
  const Vec3 angles = kShakeRates * (std::numbers::pi_v<float> * shakesPerSecond * seconds);
  return Start(*target.node, target.node, seconds, Ease::Linear, [=, node = target.node] {
    const Vec3 rest = node->LocalPosition();
    return Motion{[=](float t) { node->SetLocalPosition(rest + strength * glm::sin(angles * t) * (1 - t)); }};
  });
}

}  // namespace Engine
