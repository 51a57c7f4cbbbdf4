#pragma once

#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

/// For testing: a level number to type, and a button to the start window of that level.
class UIStartLevel final : public BaseWindow {
public:
  void StartLevel();

protected:
  void Init() override;

private:
  int _level = -1;
};

}  // namespace Zorvik::UI
