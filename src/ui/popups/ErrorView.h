#pragma once

#include "ui/window/BaseWindow.h"

namespace Engine {
class Text;
}

namespace Zorvik::UI {

/// Shows an error in debug mode, with game time stopped until it goes, however it goes.
class ErrorView final : public BaseWindow {
public:
  /// Replaces the text of an earlier error that is still shown.
  void SetMsg(std::string_view msg);

private:
  void Init() override;
  void OnDestroy() override;

  Ref<Text> errorText_;
};

}  // namespace Zorvik::UI
