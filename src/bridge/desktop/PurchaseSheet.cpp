/*
 * Fills the purchase sheet with a good's name, price and reward cells, and lets "buyBtn" accept
 * where the base class lets "closeBtn" decline.
 */
#include "bridge/desktop/PurchaseSheet.h"

#include "core/config/ShopRecords.h"
#include "core/resource/RTexture.h"
#include "core/util/GameUtils.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Zorvik {
namespace {

const RegisterComponent<PurchaseSheet> kRegistration("PurchaseSheet");

}  // namespace

std::string PurchaseSheet::PriceOf(const GoodData& good) {
  // Always two decimals: a price of 5 gives "$5.00".
  return fmt::format("${:.2f}", good.price_en);
}

void PurchaseSheet::Awake() {
  NativeSheet::Awake();
  BindAnswer("buyBtn", true);
}

void PurchaseSheet::SetGood(const GoodData& good) {
  // A good without a description keeps the template's own text.
  if (!good.desc.empty()) FindDeep<Text>("goodName")->SetText(good.desc);
  FindDeep<Text>("price")->SetText(PriceOf(good));
  const Ref<Node> pattern = FindDeep("reward");
  for (const RewardObject& reward : good.rewards) {
    if (reward.id < 1) continue;
    // The pattern itself is never filled. Cells are only added, so call SetGood once for each
    // sheet.
    const Ref<Node> cell = pattern->Clone(pattern->Parent());
    cell->Find<Image>("icon")->SetSprite(RTexture::Instance().LoadItemIcon(reward.id));
    cell->Find<Text>("count")->SetText(GameUtils::GetItemNumDesc(reward.id, reward.count));
    cell->SetActive(true);
  }
}

}  // namespace Zorvik
