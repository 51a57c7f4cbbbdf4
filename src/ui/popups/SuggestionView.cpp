/*
 * Sends the text of one input field as it stands when submitted; the close button sends nothing.
 */
#include "ui/popups/SuggestionView.h"

#include "bridge/tracking/DataTrackManager.h"
#include "core/util/GlobalFunction.h"
#include "engine/ui/controls/InputField.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<SuggestionView> kRegistration("SuggestionView");

}  // namespace

void SuggestionView::Init() {
  UiType = UIType::PopUp();
  inputFiled_ = FindDeep<InputField>("inputFiled");
  BindSilentButton("closeBtn", [this] { Close(); });
  BindSilentButton("submitBtn", [this] {
    // The text is read before `Close`, while the field is surely there; the tip afterwards uses
    // nothing of this window.
    DataTrackManager::Instance().TrackEvent(DataTrackEventType::local_feedback, {inputFiled_->GetText()});
    Close();
    GlobalFunction::ShowTip("Feedback sent, Thank you!");
  });
}

void SuggestionView::OnShow() {
  inputFiled_->Focus();
}

}  // namespace Zorvik::UI
