#pragma once

#include "ui/window/BaseWindow.h"

namespace Engine {
class InputField;
}

namespace Zorvik::UI {

/// Free-text feedback, sent as a tracking event.
class SuggestionView final : public BaseWindow {
private:
  void Init() override;
  void OnShow() override;

  Ref<InputField> inputFiled_;
};

}  // namespace Zorvik::UI
