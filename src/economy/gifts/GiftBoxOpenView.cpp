/*
 * Shows the picture of an opened gift box and a list of rewards. Init finds the nodes that the
 * other two methods use, so it must run before them. Each call for a reward adds one line to the
 * list.
 */
#include "economy/gifts/GiftBoxOpenView.h"

#include "core/TextEnum.h"
#include "core/util/GameUtils.h"
#include "core/util/Util.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<GiftBoxOpenView> kRegistration("GiftBoxOpenView");

}  // namespace

void GiftBoxOpenView::Init() {
  UiType.uiLayer = UILayer::Popup;
  rewardContent_ = FindDeep("rewardContent");
  rewardItem_ = FindDeep("rewardItem");
  giftBoxImage_ = FindDeep("giftBoxImage");
  // This node is only the template for the reward lines; each clone is switched on by itself.
  rewardItem_->SetActive(false);
  giftBoxImage_->SetActive(false);
  FindDeep("giftBoxOpenImage")->SetActive(false);
  FindDeep<Text>("continueTxt")->SetText(TextEnum::GiftBoxOpenView_Continue_Txt);
  BindSilentButton("closeBtn", [this] {
    giftBoxImage_->Get<Image>()->SetSprite(nullptr);
    Close();
  });
}

void GiftBoxOpenView::SetGiftBoxImg(const std::shared_ptr<Sprite>& sprite) {
  // Without a sprite the picture stays as it was, hidden at first.
  if (!sprite) return;
  giftBoxImage_->Get<Image>()->SetSprite(std::make_shared<Sprite>(*sprite));
  giftBoxImage_->SetActive(true);
}

void GiftBoxOpenView::ShowGiftOpenRewardItems(int itemId, int count) {
  const Ref<Node> line = rewardItem_->Clone(rewardContent_);
  line->SetActive(true);
  const Ref<Image> icon = line->FindDeep<Image>("icon");
  Util::SetItemIcon(itemId, *icon);
  // The size comes from the sprite, so the icon must be set before this.
  icon->SetNativeSize();
  line->FindDeep<Text>("numText")->SetText(GameUtils::GetItemNumDesc(itemId, count));
}

}  // namespace Zorvik::UI
