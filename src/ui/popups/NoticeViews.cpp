/*
 * Registers three notice windows by name, and sets the layer of two of them and the ways in which
 * they close.
 */
#include "ui/popups/NoticeViews.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<WaitPopView> kWaitPop("WaitPopView");
const RegisterComponent<WaitView> kWait("WaitView");
const RegisterComponent<ConnectFailView> kConnectFail("ConnectFailView");

constexpr float kLongestWait = 20;

}  // namespace

void WaitView::Init() {
  UiType.uiLayer = UILayer::Notice;
  // Counted from `Init`; no button here ends the wait sooner.
  AddTimer(kLongestWait, [this] { Close(); });
}

void ConnectFailView::Init() {
  UiType = UIType::PopUp(UILayer::Notice);
  BindButton("closeBtn", [this] { Close(); });
  BindButton("sureBtn", [this] { Close(); });
}

}  // namespace Zorvik::UI
