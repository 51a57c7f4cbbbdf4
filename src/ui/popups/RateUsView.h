#pragma once

#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

/// Asks the player to rate the game.
class RateUsView final : public BaseWindow {
private:
  void Init() override;
  void OnShow() override;
};

}  // namespace Zorvik::UI
