#include "ui/popups/ErrorView.h"

#include "engine/platform/Device.h"
#include "engine/scene/Time.h"
#include "engine/ui/text/Text.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<ErrorView> kRegistration("ErrorView");

}  // namespace

void ErrorView::Init() {
  Time::SetScale(0);
  errorText_ = FindDeep<Text>("errorText");
  BindSilentButton("sureBtn", [this] {
    Device::SetClipboard(errorText_->GetText());
    Close();
  });
}

void ErrorView::SetMsg(std::string_view msg) {
  errorText_->SetText(msg);
}

// However it goes: closed by its button, with all windows, or taken away by a scene flow.
void ErrorView::OnDestroy() {
  BaseWindow::OnDestroy();
  Time::SetScale(1);
}

}  // namespace Zorvik::UI
