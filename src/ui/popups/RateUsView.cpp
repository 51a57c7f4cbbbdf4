#include "ui/popups/RateUsView.h"

#include "bridge/attribution/AdjustDotManager.h"
#include "ui/popups/Rating.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<RateUsView> kRegistration("RateUsView");

}  // namespace

void RateUsView::Init() {
  UiType = UIType::PopUp(UILayer::Notice);
  // Unlike the settings' rating button, these two make no sound.
  BindSilentButton("closeBtn", [this] { Close(); });
  BindSilentButton("rateBtn", [this] {
    RecordRating();
    Close();
  });
}

void RateUsView::OnShow() {
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::func_window_rate_imp);
}

}  // namespace Zorvik::UI
