#pragma once

#include "ui/window/BaseWindow.h"

namespace Engine {
class Image;
}

namespace Zorvik::UI {

/// The hall's settings: the music, sound and notification switches, help, support, rating and two outside pages.
class SettingView final : public BaseWindow {
private:
  /// The "open" marker shows the switch on; the button's own image shows it off.
  struct Switch {
    Ref<Node> openObj;
    Ref<Image> icon;
    void Show(bool isOn) const;
  };

  void Init() override;
  void OnShow() override;

  Switch BindSwitch(std::string_view buttonName, std::function<void()> flip);
  /// Hides the button when the table gives no address; returns whether it shows.
  bool BindLink(std::string_view buttonName, std::string_view setting);
  void Leave();

  Switch music_;
  Switch sound_;
  Switch notify_;
};

}  // namespace Zorvik::UI
