#pragma once

#include "core/Prelude.h"
#include "engine/ui/input/PointerHandler.h"

namespace Zorvik {

/// Tells the wardrobe which part of the character a press lands on: the name of the node whose collider the press
/// hits, on "Event_GarderobeCollider". It goes on a node that takes presses, over the character.
class ColliderCheckComponent final : public PointerHandler {
public:
  /// How far in front of the interface camera a collider may lie.
  static constexpr float kMaxDistance = 25;

  bool Handles(Gesture gesture) const override { return gesture == Gesture::Press; }
  void OnPointer(const PointerEvent& event) override;
};

}  // namespace Zorvik
