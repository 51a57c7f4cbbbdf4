/*
 * Switches the parts of one booster's slot to match its state. SetState sets all of them afresh
 * except the bubble, so a count or the infinite mark has to follow it to be seen. The stored state
 * also decides whether SetCount may show the number.
 */
#include "level/start/BoosterSlot.h"

#include <fmt/format.h>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Zorvik::UI {
namespace {

constexpr float kBubbleSeconds = 2;

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

BoosterSlot::BoosterSlot(Node& root)
    : button_(root.Get<Button>()),
      focus_(root.Find("focus")),
      check_(root.Find("check")),
      count_(root.Find("count")),
      countText_(root.Find<Text>("count/text")),
      price_(root.Find("price")),
      priceText_(root.Find<Text>("price/row/text")),
      infinite_(root.Find("infinite")),
      lock_(root.Find("lock")),
      bubble_(root.Find("bubble")),
      bubbleText_(root.Find<Text>("bubble/text")) {}

void BoosterSlot::SetState(UIPropState state) {
  state_ = state;
  const bool isLocked = state == UIPropState::Lock;
  Show(lock_, isLocked);
  Show(focus_, state == UIPropState::OnFocus);
  Show(check_, state == UIPropState::OnFocus);
  Show(price_, state == UIPropState::CanBuy);
  Show(count_, state == UIPropState::AlreadyHave);
  Show(infinite_, false);
  if (const auto icon = button_ ? button_->GetNode().Find<Image>("icon") : Ref<Image>()) icon->SetGrey(isLocked);
}

void BoosterSlot::SetCount(int count) {
  // The text is written in every state, but under OnFocus or CanBuy the number's visibility is
  // left alone.
  if (countText_) countText_->SetText(count);
  // A locked booster still tells how many are waiting.
  if (state_ == UIPropState::Lock || state_ == UIPropState::AlreadyHave) Show(count_, count > 0);
}

void BoosterSlot::SetPrice(int price) {
  if (priceText_) priceText_->SetText(price);
}

void BoosterSlot::SetInfinite() {
  Show(count_, false);
  Show(price_, false);
  Show(infinite_, true);
}

void BoosterSlot::ToggleUnlockInfo(std::string_view level) {
  if (!bubble_) return;
  if (bubble_->IsActive()) return ResetInfoBtn();
  if (bubbleText_) bubbleText_->SetText(fmt::format("Unlock in level {}", level));
  bubble_->SetActive(true);
  // The callback holds this slot's address, so the slot must not move while its bubble is open.
  bubbleTimer_ = After(*bubble_, kBubbleSeconds, [this] { ResetInfoBtn(); });
}

void BoosterSlot::ResetInfoBtn() {
  // Closing by hand drops the timer too; left running, it could cut short a bubble opened again
  // within the 2 s.
  bubbleTimer_.Remove();
  Show(bubble_, false);
}

}  // namespace Zorvik::UI
