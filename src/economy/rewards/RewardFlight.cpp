#include "economy/rewards/RewardFlight.h"

#include <algorithm>
#include <utility>

#include "core/util/GlobalFunction.h"
#include "economy/items/Item.h"
#include "economy/items/ItemChangeReason.h"
#include "economy/items/ItemManager.h"
#include "engine/tween/Tween.h"

namespace Zorvik::UI {
namespace {

constexpr float kFlightScale = 0.21f;
constexpr float kIconGrowSeconds = 0.3f;

// The token turns false on the first call only, so the landing and the window's settling tell the counter once.
void ShowOnCounter(bool& isUnlanded) {
  if (std::exchange(isUnlanded, false)) ItemManager::Instance().updateViewChange(ToInt(Item::Diamond));
}

}  // namespace

void RewardFlight::Start(const Ref<Node>& icon, Vec3 target) {
  std::erase_if(unlanded_, [](const auto& token) { return !*token; });
  ItemManager::Instance().AddItemCount(ToInt(Item::Diamond), 1, ItemChangeReason::AdReward, false, false);
  const auto token = std::make_shared<bool>(true);
  unlanded_.push_back(token);
  icon->SetActive(false);
  icon->SetLocalScale(0);
  // The landing belongs to the run: the window may have gone by then, and it captures no window.
  GlobalFunction::ShowItemFlyAnimation(ToInt(Item::Diamond), icon->Position(), target, kFlightScale, Owner::Run(),
                                       [token, icon] {
                                         ShowOnCounter(*token);
                                         if (!icon) return;
                                         icon->SetActive(true);
                                         Tween::Scale(icon, 1, kIconGrowSeconds);
                                       });
}

void RewardFlight::Settle() {
  for (const auto& token : std::exchange(unlanded_, {})) ShowOnCounter(*token);
}

bool RewardFlight::IsCanGetReward() const {
  return std::ranges::any_of(unlanded_, [](const auto& token) { return *token; });
}

}  // namespace Zorvik::UI
