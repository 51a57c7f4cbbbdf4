/*
 * Drives the look of one booster button by switching its child nodes on and off. SetState lays
 * down the base look and clears the free and infinite marks, so SetPrice, SetCount, SetFree and
 * SetInfinite refine that look and must come after it. The unlock bubble runs apart from this on
 * its own timer, and AddSortOrder shifts the button's canvases together so that its layers stay
 * stacked.
 */
#include "level/hud/UIPropItem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<UIPropItem> kRegistration("UIPropItem");

constexpr float kInfoSeconds = 2;
constexpr std::string_view kAnimState = "magicPropAnimState";
// The lowest and highest orders of the button itself; its picture sits one above, its labels two.
constexpr int kLowestOrder = 101;
constexpr int kHighestOrder = 401;

// The clamp drops whatever falls outside the range, so a raise and an equal lowering need not
// cancel out: an order of 250 raised by 300 stops at 401, and lowering it by 300 then gives 101.
// With `above` added, the picture stays within 102 to 402 and the labels within 103 to 403.
void Raise(const Ref<Canvas>& canvas, int addNum, int above) {
  if (!canvas) return;
  canvas->SetSortingOrder(std::clamp(canvas->SortingOrder() + addNum, kLowestOrder + above, kHighestOrder + above));
}

}  // namespace

void UIPropItem::Awake() {
  bgImg_ = FindDeep<Image>("BgImg");
  selectBtn_ = FindDeep<Button>("SelectBtn");
  addButton_ = FindDeep<Button>("AddButton");
  propCount_ = FindDeep<Text>("PropCount");
  propPrice_ = FindDeep<Text>("PropPrice");
  numRoot_ = FindDeep("NumRoot");
  lock_ = FindDeep("Lock");
  lockBtn_ = FindDeep<Button>("LockBtn");
  selectMask_ = FindDeep("SelectMask");
  selectMask2_ = FindDeep("SelectMask2");
  infoObj_ = FindDeep("InfoObj");
  infoTxt_ = FindDeep<Text>("InfoTxt");
  freeObj_ = FindDeep("FreeObj");
  infiniteObj_ = FindDeep("InfiniteObj");
  img_ = FindDeep("Img");
  selfC_ = GetNode().Get<Canvas>();
  imgC_ = img_->Get<Canvas>();
  addBtnC_ = addButton_->GetNode().Get<Canvas>();
  numC_ = numRoot_->Get<Canvas>();
  freeC_ = freeObj_->Get<Canvas>();
  infiniteC_ = infiniteObj_->Get<Canvas>();
  animCtrl_ = GetNode().Get<Animator>();
}

void UIPropItem::OnDestroy() {
  infoTimer_.Remove();
}

void UIPropItem::SetState(UIPropState state) {
  freeObj_->SetActive(false);
  infiniteObj_->SetActive(false);
  const bool isLocked = state == UIPropState::Lock;
  bgImg_->SetEnabled(!isLocked);
  selectBtn_->SetActive(!isLocked);
  addButton_->SetActive(state == UIPropState::CanBuy);
  numRoot_->SetActive(state == UIPropState::AlreadyHave);
  selectMask_->SetActive(state == UIPropState::OnFocus);
  selectMask2_->SetActive(state == UIPropState::OnFocus);
  lock_->SetActive(isLocked);
}

// A price other than 0 only fills in the text; the add button that goes with it is shown by
// SetState(CanBuy).
void UIPropItem::SetPrice(int price) {
  if (price == 0) {
    addButton_->SetActive(false);
    numRoot_->SetActive(false);
    freeObj_->SetActive(true);
    return;
  }
  propPrice_->SetText(price);
}

void UIPropItem::SetCount(int count) {
  numRoot_->SetActive(true);
  propCount_->SetText(count);
}

void UIPropItem::SetInfinite() {
  addButton_->SetActive(false);
  numRoot_->SetActive(false);
  lock_->SetActive(false);
  selectMask2_->SetActive(false);
  freeObj_->SetActive(false);
  infiniteObj_->SetActive(true);
}

void UIPropItem::SetFree() {
  addButton_->SetActive(false);
  numRoot_->SetActive(false);
  lock_->SetActive(false);
  selectMask2_->SetActive(false);
  infiniteObj_->SetActive(false);
  freeObj_->SetActive(true);
}

// Follows SetState(OnFocus), which lights both masks and hides the count: the second mask goes
// off, the count comes back, and the first mask stays lit.
void UIPropItem::SetSelectMask2ByUILevel() {
  selectMask2_->SetActive(false);
  numRoot_->SetActive(true);
}

void UIPropItem::OnClickInfo(std::string_view msg) {
  // The old timer goes first, or it could hide a later bubble early: opened at 0 s, closed at 1 s
  // and opened again at 1.5 s, the bubble would vanish at 2 s.
  infoTimer_.Remove();
  if (infoObj_->IsActive()) {
    infoObj_->SetActive(false);
    return;
  }
  infoTimer_ = After(*this, kInfoSeconds, [info = infoObj_] { info->SetActive(false); });
  infoObj_->SetActive(true);
  infoTxt_->SetText(fmt::format("Unlock in level {}", msg));
}

void UIPropItem::ResetInfoBtn() {
  infoTimer_.Remove();
  infoObj_->SetActive(false);
}

void UIPropItem::PlayAnim(int state) {
  if (animCtrl_) animCtrl_->SetInteger(kAnimState, state);
}

void UIPropItem::AddSortOrder(int addNum) {
  Raise(selfC_, addNum, 0);
  Raise(imgC_, addNum, 1);
  for (const auto& canvas : {addBtnC_, numC_, freeC_, infiniteC_}) Raise(canvas, addNum, 2);
}

void UIPropItem::SetImgScale(float scale) {
  img_->SetLocalScale(scale);
}

}  // namespace Zorvik::UI
