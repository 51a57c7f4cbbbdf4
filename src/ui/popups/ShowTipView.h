#pragma once

#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

class ShowTipView final : public BaseWindow {
public:
  void SetData(std::string_view msg, float posY);
};

}  // namespace Zorvik::UI
