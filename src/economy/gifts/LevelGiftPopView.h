#pragma once

#include <functional>

#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

/// Names the level whose win opens the next level gift.
class LevelGiftPopView final : public BaseWindow {
public:
  /// Runs once, when the window closes.
  std::function<void()> onClose;

protected:
  void Init() override;
  void OnClose() override;
};

}  // namespace Zorvik::UI
