/*
 * Shows the diamond and ticket balances and follows them through bus subscriptions. Init reads the
 * balances, subscribes and binds the two buttons, so the node references listed in Describe must
 * be filled in before it runs. A diamond change counts up or down from the last number, while
 * tickets are simply rewritten. OnDestroy ends both the running count and the subscriptions.
 */
#include "ui/hall/TopPanel.h"

#include "core/ConstDefine.h"
#include "core/util/GameUtils.h"
#include "core/util/Util.h"
#include "economy/items/ItemManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<TopPanel> kRegistration("TopPanel");

constexpr float kDiamondCountSeconds = 0.3f;

}  // namespace

void TopPanel::Init() {
  GameUtils::ResetTransform(Ref<Node>(&GetNode()));
  ItemManager& items = ItemManager::Instance();
  // Read before subscribing, so that the first change counts from the real balance and not from 0.
  lastDiamondNum_ = items.GetItemCount(Item::Diamond);
  eventDiamondChange_ = Bus::Subscribe(*this, ConstDefine::Event_DiamondChange, [this](int count) {
    mCountTween_ = GameUtils::ContinueChangeTextNum(diamondText_, lastDiamondNum_, count, kDiamondCountSeconds);
    // Kept as the start of the next count: 20 to 50, then 50 to 45.
    lastDiamondNum_ = count;
  });
  eventTicketChange_ = Bus::Subscribe(*this, ConstDefine::Event_TicketChange, [this] {
    ticketText_->SetText(ItemManager::Instance().GetItemCount(Item::Ticket));
  });
  diamondBtn_->Get<Button>()->OnClick(*this, [] { UIManager::Instance().ShowWindow("ShopView"); });
  ticketBtn_->Get<Button>()->OnClick(*this, [] { UIManager::Instance().ShowWindow("TicketTipView"); });
  diamondText_->SetText(lastDiamondNum_);
  ticketText_->SetText(items.GetItemCount(Item::Ticket));
}

void TopPanel::SetBtnVisible(Item item, bool isVisible) {
  if (item == Item::Ticket) ticketObj_->SetActive(isVisible);
  if (item == Item::Diamond) diamondObj_->SetActive(isVisible);
}

Vec3 TopPanel::GetItemPosByItemId(int itemId) const {
  if (itemId == ToInt(Item::Ticket)) return Util::GetUIItemPosition(*ticketIcon_);
  if (itemId == ToInt(Item::Diamond)) return Util::GetUIItemPosition(*diamonIcon_);
  return Vec3(0);
}

void TopPanel::Dispose() {
  eventDiamondChange_.Dispose();
  eventTicketChange_.Dispose();
}

void TopPanel::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("diamondText", diamondText_);
  fields("ticketText", ticketText_);
  fields("diamondBtn", diamondBtn_);
  fields("ticketBtn", ticketBtn_);
  fields("diamondObj", diamondObj_);
  fields("ticketObj", ticketObj_);
  fields("diamonIcon", diamonIcon_);
  fields("ticketIcon", ticketIcon_);
}

// A bar that has gone never hears of a count again.
void TopPanel::OnDestroy() {
  // The tween writes to diamondText_, so it is killed along with the subscriptions; either one
  // left alive could still reach the bar's text.
  DisposeCountTween();
  Dispose();
}

}  // namespace Zorvik::UI
