#include "ui/popups/ShowTipView.h"

#include "engine/ui/text/Text.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<ShowTipView> kRegistration("ShowTipView");

constexpr float kRiseSeconds = 0.3f;
constexpr float kShownSeconds = 5;

}  // namespace

void ShowTipView::Init() {
  tipItem_ = FindDeep("tipItem");
  tipText_ = FindDeep<Text>("tipText");
}

void ShowTipView::SetData(std::string_view msg, float posY) {
  tipText_->SetText(msg);
  // Switched off and on, it plays its own entrance again.
  tipItem_->SetActive(false);
  tipItem_->SetActive(true);
  tipItem_->SetPosition(Vec3(0, posY, 0));
  moveTweener_.Kill();
  moveTweener_ = Tween::MoveLocalY(tipItem_, tipItem_->LocalPosition().y + flyHeight_, kRiseSeconds, Ease::OutCubic);
  RemoveTimer(timer_);
  timer_ = AddTimer(kShownSeconds, [this] { Close(); });
}

}  // namespace Zorvik::UI
