/*
 * Fills one cloned shop card from a row of goods and starts the purchase when its button is
 * tapped. UpdateItem stores the row first, because the limit check, the button's state and the tap
 * all read that copy later. A pack is laid out with a cell for each further reward, while another
 * type shows a single count and a heap picture. A tap ends in a call to the SDK bridge, so the
 * button stays as it was until RefreshBuyable asks the purchase counts again.
 */
#include "economy/shop/GoodItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "bridge/SDKBridge.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "core/GlobalDefine.h"
#include "core/audio/Sounds.h"
#include "core/util/GameUtils.h"
#include "core/util/Util.h"
#include "economy/pay/PayManager.h"
#include "economy/shop/GoodType.h"
#include "economy/shop/ShopManager.h"
#include "engine/base/Log.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/text/Text.h"

namespace Zorvik::UI {
namespace {

// Caps the number in the sprite's name: the card at index 4 shows diamonds_4, and the one at index
// 8 shows diamonds_6.
constexpr int kDiamondHeaps = 6;

// A type without an event yields none, and the purchase then goes ahead untracked.
std::optional<AdjustDotType> ClickEventOf(GoodType type) {
  switch (type) {
    case GoodType::Pack: return AdjustDotType::purchase_pack_click;
    case GoodType::Coins: return AdjustDotType::purchase_coins_click;
    case GoodType::Discount: return AdjustDotType::purchase_discount_click;
    default: return std::nullopt;
  }
}

}  // namespace

GoodItem::GoodItem(const Ref<Node>& card, const Ref<Node>& parent, int index) : transform_(card), index_(index) {
  card->SetParent(parent);
  card->SetLocalScale(1);
}

std::string GoodItem::PriceText(const GoodData& good) {
  const auto& products = PayManager::Instance().productsDic;
  if (SDKBridge::Instance().HasSDK() && !products.empty()) {
    if (const auto* product = products.Find(good.googleId)) return product->price;
  }
  return fmt::format("${}", good.price_en);
}

std::optional<std::string_view> GoodItem::LabelText(int label) {
  for (const auto& [id, text] : GlobalDefine::shopLabelDic) {
    if (id == label) return text;
  }
  return std::nullopt;
}

void GoodItem::UpdateItem(const GoodData& good) {
  good_ = good;
  transform_->FindDeep<Text>("moneyText")->SetText(PriceText(good));
  if (static_cast<GoodType>(good.type) == GoodType::Pack) {
    ShowPack(good);
  } else {
    transform_->FindDeep<Text>("diamondText")->SetText(good.rewards[0].count);
    // A larger heap for each dearer good.
    transform_->FindDeep<Image>("diamondIcon")->SetSprite(fmt::format("diamonds_{}", std::min(index_, kDiamondHeaps)));
  }
  const auto label = LabelText(good.label);
  transform_->FindDeep("labelBg")->SetActive(label.has_value());
  if (label) transform_->FindDeep<Text>("labelText")->SetText(*label);
  // The handler keeps a raw pointer to this object, which must therefore stay at its address while
  // the button lives. ShopView holds its cards through unique_ptr, so growing the list does not
  // move them.
  transform_->FindDeep<Button>("buyBtn")->OnClick(*transform_, [this] { Buy(); });
  RefreshBuyable();
}

// Cells are added to those already in the grid, so this expects a card fresh from its template.
void GoodItem::ShowPack(const GoodData& good) {
  transform_->Get<Image>()->SetSprite(good.buyCount == 1 ? "img_shop_panel1" : "img_shop_panel2");
  transform_->FindDeep<Image>("packIcon")->SetSprite(fmt::format("img_shop_pack{}", index_));
  transform_->FindDeep<Text>("giftNameText")->SetText(good.desc);
  std::vector<RewardObject> rewards;
  for (const RewardObject& slot : good.rewards) {
    // Slots with an id below 1 are dropped, so the headline count comes from the first slot kept,
    // which need not be slot 0.
    if (slot.id >= 1) rewards.push_back(slot);
  }
  if (rewards.empty()) return;
  transform_->FindDeep<Text>("diamondText")->SetText(rewards.front().count);
  const Ref<Node> grid = transform_->FindDeep("items");
  // The first reward has its own text and is not counted: 5 kept rewards leave 4 cells in 2
  // columns, 6 leave 5 cells in 3.
  grid->Get<GridLayout>()->SetColumns(GridColumns(static_cast<int>(rewards.size()) - 1));
  const Ref<Node> itemTemplate = grid->Find("itemTemplate");
  for (std::size_t i = 1; i < rewards.size(); ++i) {
    const Ref<Node> cell = itemTemplate->Clone(grid);
    cell->SetActive(true);
    cell->FindDeep<Text>("numText")->SetText(GameUtils::GetItemNumDesc(rewards[i].id, rewards[i].count));
    Util::SetItemIcon(rewards[i].id, *cell->FindDeep<Image>("itemIcon"));
  }
  // The template is itself a child of the grid and would otherwise show as an extra cell.
  itemTemplate->SetActive(false);
}

bool GoodItem::IsBuyable() const {
  return ShopManager::Instance().IsCanBuy(good_.goodId, good_.buyCount);
}

void GoodItem::RefreshBuyable() {
  transform_->FindDeep<Button>("buyBtn")->SetInteractable(IsBuyable());
}

// Nothing is granted here: the grant waits for the store's answer.
void GoodItem::Buy() const {
  PlaySound("sound_click");
  // The button's state dates from the last refresh, so the limit is checked again at the tap.
  if (!IsBuyable()) return;
  // A good with a limit is paid for one at a time: two payments before the store answers could pass the limit.
  if (good_.buyCount > 0 && SDKBridge::Instance().IsPurchaseWaiting(good_.googleId)) {
    return Log::Warning("{} waits for the store's answer to its purchase", good_.googleId);
  }
  // Tracked after both checks, so a refused tap is not reported as a purchase click.
  if (const auto event = ClickEventOf(static_cast<GoodType>(good_.type))) {
    AdjustDotManager::Instance().TrackEvent(*event, {good_.adjust});
  }
  SDKBridge::Instance().Pay(good_.googleId);
}

}  // namespace Zorvik::UI
