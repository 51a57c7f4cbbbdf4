#pragma once

#include <string>

#include "core/singleton/Singleton.h"
#include "economy/items/ItemChangeReason.h"
#include "engine/base/Object.h"

namespace Zorvik {

struct GoodData;

/// Hears every purchase result for the whole run. It counts each good bought, once, and grants the good through the
/// reward window unless the hall is shown, which grants it itself. So a purchase is granted exactly once, whether the
/// shop is still open or not and wherever the player has gone meanwhile.
class PurchaseReceiver final : public Singleton<PurchaseReceiver> {
public:
  /// The good that is granted as a reward rather than as a purchase.
  static constexpr int kRewardGoodId = 3001;

  void Init();
  void Dispose() { events_.Reset(); }

  static ItemChangeReason GrantReason(const GoodData& good);

private:
  void OnPayCallbackReward(const std::string& productId);

  Scope events_;
};

}  // namespace Zorvik
