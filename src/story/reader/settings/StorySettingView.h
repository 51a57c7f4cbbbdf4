#pragma once

#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

/// The reader's pop-up that switches music and sound; closing it lets the reader's controls come back.
class StorySettingView final : public BaseWindow {
private:
  void Init() override;
  void OnClose() override;
  void ShowSwitches();

  Ref<Node> musicOpenObj_;
  Ref<Node> musicOffObj_;
  Ref<Node> soundOpenObj_;
  Ref<Node> soundOffObj_;
};

}  // namespace Zorvik::UI
