#pragma once

#include <string_view>

#include "ui/window/BaseWindow.h"

namespace Engine {
class Text;
}

namespace Zorvik::UI {

/// One tip over the dialogue; a choice or a tap on the scene closes it.
class DialogueTipView final : public BaseWindow {
public:
  void ShowTip(std::string_view str);

private:
  void Init() override;

  Ref<Text> tipText_;
  Ref<Node> bodyRectTf_;
};

}  // namespace Zorvik::UI
