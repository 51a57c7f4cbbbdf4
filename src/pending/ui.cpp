// Definitions that the rest of the game links against until this feature lands. Each is replaced by
// the real one in the feature's own folder, and this file goes when it is empty.

#include "ui/hall/HallView.h"
#include "ui/popups/ErrorView.h"
#include "ui/popups/ShowTipView.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Zorvik::UI {

void ErrorView::SetMsg(std::string_view msg) {}

void HallView::SetTabIndex(int tabIndex, bool isForce) {}

void ShowTipView::SetData(std::string_view msg, float posY) {}

}  // namespace Zorvik::UI
