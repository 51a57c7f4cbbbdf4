#pragma once

#include <memory>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Zorvik::UI {

/// A diamond that flies from a window's reward icon to the counter bar. Each flight's diamond is granted exactly once:
/// when it lands, or when the window goes first (`Settle`), whichever comes first.
class RewardFlight {
public:
  /// Hides the icon, flies one diamond from it to `target` and brings the icon back once the diamond has landed.
  void Start(const Ref<Node>& icon, Vec3 target);
  /// Grants now every diamond still in the air; their landings then grant nothing.
  void Settle();
  /// A flight is under way and its diamond not yet granted.
  bool IsCanGetReward() const;

private:
  /// One token a flight, shared with its landing: true until its diamond is granted.
  std::vector<std::shared_ptr<bool>> unlanded_;
};

}  // namespace Zorvik::UI
