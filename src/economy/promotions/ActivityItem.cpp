/*
 * Builds and runs one promotion icon from a template node. The constructor clones the template,
 * fills in the picture and subscribes to PromotionManager's time updates, which then drive the
 * countdown and hide the icon when time is up. GetHallGifts picks the promotions that an owner may
 * build icons for.
 */
#include "economy/promotions/ActivityItem.h"

#include "core/audio/Sounds.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTemplate.h"
#include "core/resource/RTexture.h"
#include "core/timer/TimerManager.h"
#include "economy/promotions/PromotionPopWindow.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Zorvik {

ActivityItem::ActivityItem(const Ref<Node>& source, const Ref<Node>& parent, const PromotionData& data)
    : trans_(RTemplate::Instantiate(source, parent)), data_(data) {
  trans_->SetName(std::to_string(data.id));
  trans_->SetActive(true);
  clickBtn_ = trans_->Find<Button>("icon");
  icon_ = trans_->Find<Image>("icon/picture");
  lifeText_ = trans_->Find<Text>("lifeTime");
  // Both the click handler and the time listener are registered with the cloned node as their
  // owner.
  clickBtn_->OnClick(*trans_, [this] {
    PlayClick();
    OnBtnClick();
  });
  if (auto sprite = RTexture::Instance().LoadSprite(data.HallIcon)) icon_->SetSprite(sprite);
  PromotionManager::Instance().OnTimeChanged.Add(*trans_, [this](const GiftTimes& times) { OnTimeChanged(times); });
  // A gift that does not loop shows its name here for good, as OnTimeChanged skips it.
  if (data.isLoop != 1) lifeText_->SetText(data.name);
}

std::vector<PromotionData> ActivityItem::GetHallGifts() {
  std::vector<PromotionData> gifts;
  for (const auto& [id, info] : PromotionManager::Instance().promotionGiftDic) {
    PromotionData gift = ConfigManager::Instance().GetPromotionDataById(id);
    // A gift needs all three: not free, meant for the hall, and open at this moment.
    if (PromotionGiftType{gift.type} != PromotionGiftType::Free &&
        PromotionActiveType{gift.activeType} == PromotionActiveType::Hall &&
        info->State() == PromotionGiftState::Open) {
      gifts.push_back(std::move(gift));
    }
  }
  return gifts;
}

void ActivityItem::OnBtnClick() const {
  UI::PromotionPopWindow::Open(data_);
}

void ActivityItem::OnTimeChanged(const GiftTimes& times) {
  const int* remaining = times.Find(data_.id);
  // The update covers many gifts, so one without an entry for this id changes nothing.
  if (data_.isLoop != 1 || !remaining) return;
  lifeText_->SetText(TimerManager::Sec_To_HMS(*remaining));
  if (*remaining <= 0) DisableItem();
}

void ActivityItem::DisableItem() {
  trans_->SetActive(false);
  lifeText_->SetText("");
}

void ActivityItem::DestoryItem() {
  if (!trans_) return;
  icon_->SetSprite(nullptr);
  trans_->Destroy();
}

}  // namespace Zorvik
