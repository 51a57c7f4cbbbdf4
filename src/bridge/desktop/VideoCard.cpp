/*
 * Counts down in unscaled time, so a changed time scale does not affect it, and accepts at zero.
 */
#include "bridge/desktop/VideoCard.h"

#include "engine/scene/Time.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"

namespace Zorvik {
namespace {

const RegisterComponent<VideoCard> kRegistration("VideoCard");

}  // namespace

void VideoCard::Awake() {
  NativeSheet::Awake();
  countdown_ = FindDeep<Text>("countdown");
  progress_ = FindDeep<Slider>("progress");
  ShowCountdown();
}

void VideoCard::Update() {
  secondsLeft_ -= Time::UnscaledDelta();
  // Answer may be called on several frames before the sheet is destroyed; the repeats change
  // nothing.
  secondsLeft_ > 0 ? ShowCountdown() : Answer(true);
}

void VideoCard::ShowCountdown() {
  // Rounded up: 4.2 seconds left reads 5.
  countdown_->SetText(fmt::format("Your reward in {}", CeilToInt(secondsLeft_)));
  progress_->SetValue(1 - secondsLeft_ / kSeconds);
}

}  // namespace Zorvik
