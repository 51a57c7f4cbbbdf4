/*
 * Turns counted steps into a slider value from 0 to 1 and a rounded percentage; `Bind` must come
 * before `Advance`, which draws through the controls it finds.
 */
#include "ui/loading/LoadingBar.h"

#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"

namespace Zorvik::UI {

void LoadingBar::Bind(Node& root) {
  slider_ = root.FindDeep<Slider>("slider");
  sliderText_ = root.FindDeep<Text>("sliderText");
  Show(0);
}

void LoadingBar::Advance(int steps) {
  currentCompleteIndex_ = steps == kFill ? totalCount_ : currentCompleteIndex_ + steps;
  // With a total of 100, a count of 15 gives 0.15 and "15%"; a count past the total stays at 100%.
  Show(totalCount_ > 0 ? std::min(static_cast<float>(currentCompleteIndex_) / totalCount_, 1.0f) : 1);
}

void LoadingBar::Show(float ratio) const {
  slider_->SetValue(ratio);
  sliderText_->SetText(fmt::format("{}%", RoundToInt(ratio * 100)));
}

}  // namespace Zorvik::UI
