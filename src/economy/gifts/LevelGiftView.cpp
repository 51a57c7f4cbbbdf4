/*
 * Shows the progress toward the next level gift and swaps the hint button for the open button when
 * one is waiting. InitView moves the slider from the progress last shown to the current one;
 * opening a gift grants and counts it, then runs InitView again.
 */
#include "economy/gifts/LevelGiftView.h"

#include <fmt/format.h>

#include "core/util/GlobalFunction.h"
#include "economy/gifts/LevelGiftManager.h"
#include "economy/items/ItemChangeReason.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<LevelGiftView> kRegistration("LevelGiftView");

constexpr float kAnimatedDifference = 0.05f;
constexpr float kFillSeconds = 0.4f;

LevelGiftManager& Gifts() {
  return LevelGiftManager::Instance();
}

}  // namespace

void LevelGiftView::Awake() {
  Node& node = GetNode();
  nameBg_ = node.FindDeep("nameBg");
  canotOpenText_ = node.FindDeep<Text>("canotOpenText");
  progressSlider_ = node.FindDeep<Slider>("progressSlider");
  popWindowBtn_ = node.FindDeep("popWindowBtn");
  openBtn_ = node.FindDeep("openBtn");
  openBtn_->SetActive(false);
  progressSlider_->SetValue(1);
  openBtn_->Get<Button>()->OnClick(*this, [this] { OnOpenGift(); });
  popWindowBtn_->Get<Button>()->OnClick(*this, [] { UIManager::Instance().ShowWindow("LevelGiftPopView"); });
}

void LevelGiftView::InitView() {
  float last = Gifts().GetLastGiftProgress();
  // A full bar starts over from empty, which also hides the open button until the fill ends.
  if (last == 1) last = 0;
  RefreshView(last);
  const float current = Gifts().GetGiftProgress();
  progressTween_.Kill();
  // From 0.2 to 0.6 the bar fills over 0.4 seconds; a small step or a fall, such as 0.9 to 0.1, is
  // set at once.
  if (current - last < kAnimatedDifference) {
    progressSlider_->SetValue(GetProgressValue(current));
    RefreshView(current);
  } else {
    progressTween_ =
        Tween::Value(*this, last, current, kFillSeconds,
                     [slider = progressSlider_](float value) { slider->SetValue(GetProgressValue(value)); })
            .SetEase(Ease::Linear)
            .OnComplete(*this, [this, current] {
              progressSlider_->SetValue(GetProgressValue(current));
              RefreshView(current);
            });
  }
  Gifts().SetLastGiftProgress();
}

void LevelGiftView::RefreshView(float progress) {
  canotOpenText_->SetText(fmt::format("puzzle {}", Gifts().GetNextLevelNum()));
  // The exact comparison works because a waiting gift yields exactly 1, while the remainder of ten
  // levels gives at most 0.9.
  const bool isOpenable = progress == 1;
  nameBg_->SetActive(!isOpenable);
  popWindowBtn_->SetActive(!isOpenable);
  openBtn_->SetActive(isOpenable);
}

// The gift is granted with a note of its opening, then counted: a kill in between neither opens it twice nor loses it.
void LevelGiftView::OnOpenGift() {
  // Hides the open button before the gift is granted. InitView comes last, to read the raised
  // count.
  RefreshView(0);
  Gifts().OpenGift([] { GlobalFunction::ShowGiftBox(LevelGiftManager::kGiftId, true, ItemChangeReason::LevelGift); });
  InitView();
}

}  // namespace Zorvik::UI
