#include "ui/popups/ShowTipView.h"

#include "engine/ui/text/Text.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<ShowTipView> kRegistration("ShowTipView");

constexpr float kRiseSeconds = 0.3f;
constexpr float kShownSeconds = 5;
/// Between the foot of a tip that has risen and the foot of the screen.
constexpr float kFootMargin = 25;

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

void ShowTipView::SetDataUnder(std::string_view msg, float top) {
  // The window's scale, not the tip's, which its entrance grows.
  const float scale = GetNode().WorldScale().y;
  SetData(msg, top - (tipItem_->Rect().LocalRect().max.y + flyHeight_) * scale);
}

void ShowTipView::SetDataAtFoot(std::string_view msg) {
  const float landedTop = GetNode().Rect().LocalRect().min.y + kFootMargin + tipItem_->Rect().LocalRect().Height();
  SetDataUnder(msg, GetNode().ToWorld(Vec3(0, landedTop, 0)).y);
}

}  // namespace Zorvik::UI
