/*
 * Shows a tip in a popup-layer window whose body has a fixed width and a height that follows the
 * text.
 */
#include "story/reader/settings/DialogueTipView.h"

#include <algorithm>

#include "engine/ui/text/Text.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<DialogueTipView> kRegistration("DialogueTipView");

constexpr float kWidth = 964;
constexpr float kPadding = 75;
constexpr float kMinHeight = 150;

}  // namespace

void DialogueTipView::Init() {
  UiType.uiLayer = UILayer::Popup;
  tipText_ = FindDeep<Text>("tipText");
  bodyRectTf_ = FindDeep("body");
}

void DialogueTipView::ShowTip(std::string_view str) {
  tipText_->SetText(str);
  // Measured after the text is set: 50 high gives 125, raised to 150, while 100 high gives 175.
  bodyRectTf_->Rect().SetSize({kWidth, std::max(tipText_->PreferredHeight() + kPadding, kMinHeight)});
}

}  // namespace Zorvik::UI
