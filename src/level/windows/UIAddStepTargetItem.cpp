/*
 * Shows one icon with a number or a mark. Awake takes the two mark sprites from child images, so
 * it must run before Init, which picks between them; Dispose drops the sprites and destroys the
 * node.
 */
#include "level/windows/UIAddStepTargetItem.h"

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<UIAddStepTargetItem> kRegistration("UIAddStepTargetItem");

constexpr Vec2 kJellyBearSize{180, 130};

}  // namespace

void UIAddStepTargetItem::Awake() {
  icon_ = FindDeep<Image>("Icon");
  collectCompleteIcon_ = FindDeep<Image>("CollectCompleteIcon");
  count_ = FindDeep<Text>("Count");
  completeSprite_ = FindDeep<Image>("CompleteSprite")->GetSprite();
  uncompleteSprite_ = FindDeep<Image>("UncompleteSprite")->GetSprite();
}

// The icon and its scale change before num is tested, so 0 still swaps the picture but leaves the
// count, the mark and the jelly bear size untouched.
void UIAddStepTargetItem::Init(std::shared_ptr<Sprite> icon, int num, float size, bool isJellybear) {
  icon_->SetSprite(std::move(icon));
  icon_->GetNode().SetLocalScale(size);
  if (num > 0) {
    count_->SetActive(true);
    count_->SetText(num);
    collectCompleteIcon_->SetActive(false);
  } else if (num == kReached || num == kMissed) {
    count_->SetActive(false);
    collectCompleteIcon_->SetActive(true);
    collectCompleteIcon_->SetSprite(num == kReached ? completeSprite_ : uncompleteSprite_);
  } else {
    return;
  }
  if (isJellybear) icon_->GetNode().Rect().SetSize(kJellyBearSize);
}

void UIAddStepTargetItem::Dispose() {
  completeSprite_.reset();
  uncompleteSprite_.reset();
  icon_->SetSprite(nullptr);
  collectCompleteIcon_->SetSprite(nullptr);
  GetNode().Destroy();
}

}  // namespace Zorvik::UI
