#pragma once

#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

/// Covers the screen while a video is requested; the bridge closes it.
class WaitPopView final : public BaseWindow {
private:
  void Init() override { UiType.uiLayer = UILayer::Notice; }
};

/// Covers the screen for at most 20 s.
class WaitView final : public BaseWindow {
private:
  void Init() override;
};

/// The store could not be reached.
class ConnectFailView final : public BaseWindow {
private:
  void Init() override;
};

}  // namespace Zorvik::UI
