#pragma once

#include "core/util/GlobalFunction.h"
#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

class AdPopBoxView final : public BaseWindow {
public:
  void SetAdPopBoxType(AdPopBoxType type);
};

}  // namespace Zorvik::UI
