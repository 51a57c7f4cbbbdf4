#pragma once

#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

class ErrorView final : public BaseWindow {
public:
  void SetMsg(std::string_view msg);
};

}  // namespace Zorvik::UI
