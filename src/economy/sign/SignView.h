#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/config/ItemRecords.h"
#include "economy/sign/SignManager.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Zorvik::UI {

/// The daily sign-in: the week's seven days with their rewards, the month's track with its four milestones, and a
/// video that doubles today's reward. Once it is open the day is signed, however it closes.
class SignView final : public BaseWindow {
public:
  /// Run once, when the window closes.
  std::function<void()> onClose;

private:
  struct SignItem {
    Ref<Node> trans;
    Ref<Image> bg3;
    Ref<Image> questionImg;
    Ref<Node> icon;
    Ref<Node> icon2;
    Ref<Node> numText;
    Ref<Node> numText2;
    SignData data;
    int index = 0;
    SignInState state = SignInState::CanNotSign;
    Timer timer;
  };
  struct SignAwardItem {
    Ref<Node> trans;
    Ref<Node> circle;
    SignData data;
    int index = 0;
    SignInAwardState state = SignInAwardState::CanGet;
  };

  void Init() override;
  void OnShow() override;
  void OnClose() override;

  void BuildSignItem(const Ref<Node>& trans, const SignData& data, int index);
  void UpateState(SignItem& item);
  void ShowReward(SignItem& item);
  void BuildAwardItem(const Ref<Node>& trans, const SignData& data, int index);
  void GetSignAwardItem(SignAwardItem& item);
  /// A trail flies from today's item to the track; on landing the milestones that today reaches open.
  void FlyToSliders(Vec3 from);
  void ClaimMilestones();
  void UpdateSlider();
  void UpdateAdBtn();
  void ShowDayTip(const SignItem& item);
  void ShowAwardObject(const SignData& data, float xPos, float yPos, int index, float offset);
  void HideTip();
  /// Signs in from one of the buttons; the refusal is shown unless the window is simply closed.
  void SignInBy(bool isTipRefusal);
  void OnSDKAdReward(const std::string& page);
  /// The icons of today's item fly to their counters.
  void FlyToday(std::function<void()> onFirstLanded = {}) const;
  void UpdateCountersLater(float seconds) const;

  std::vector<std::unique_ptr<SignItem>> signItemList_;
  std::vector<std::unique_ptr<SignAwardItem>> signAwardItems_;
  Ref<Slider> slider_;
  Ref<Node> awardObject_;
  Ref<Node> tipBtn_;
  Ref<Node> raycastMaskObj_;
  bool isClickSure_ = false;
  int multiple_ = 1;
};

}  // namespace Zorvik::UI
