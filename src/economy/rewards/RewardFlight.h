#pragma once

#include <memory>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Zorvik::UI {

/// A diamond that flies from a window's reward icon to the counter bar. It is granted and saved as it starts, so that
/// neither a kill nor a window gone in the meantime loses it; the counter shows it once, when it lands or when its
/// window goes first (`Settle`), whichever comes first.
class RewardFlight {
public:
  /// Grants one diamond, hides the icon, flies the diamond from it to `target` and brings the icon back on landing.
  void Start(const Ref<Node>& icon, Vec3 target);
  /// The counter shows now every diamond still in the air; their landings then change nothing.
  void Settle();
  /// A flight is under way and its diamond not yet on the counter.
  bool IsCanGetReward() const;

private:
  /// One token a flight, shared with its landing: true until the counter has shown its diamond.
  std::vector<std::shared_ptr<bool>> unlanded_;
};

}  // namespace Zorvik::UI
