#pragma once

#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

class HallView final : public BaseWindow {
public:
  void SetTabIndex(int tabIndex, bool isForce);
};

}  // namespace Zorvik::UI
