#include "ui/popups/SettingView.h"

#include "bridge/attribution/AdjustDotManager.h"
#include "core/audio/AudioManager.h"
#include "core/config/ConfigManager.h"
#include "core/save/CommonServerData.h"
#include "core/util/GlobalFunction.h"
#include "core/util/Util.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Device.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui/popups/Rating.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<SettingView> kRegistration("SettingView");

constexpr float kLeaveSeconds = 0.5f;
// Rows of the "global" table that hold the addresses of the two outside pages.
constexpr std::string_view kVideoChannelSetting = "VideoChannelUrl";
constexpr std::string_view kSocialPageSetting = "SocialPageUrl";
/// The panel's room for the links and their title, below the other buttons.
constexpr float kLinksHeight = 240;

/// Saved at once. The record is looked up at each press, since clearing the data makes a new one.
bool FlipAndSave(bool CommonServerData::*flag) {
  CommonServerData& common = CommonData();
  common.*flag = !(common.*flag);
  SaveCommonData();
  return common.*flag;
}

}  // namespace

void SettingView::Switch::Show(bool isOn) const {
  openObj->SetActive(isOn);
  icon->SetEnabled(!isOn);
}

void SettingView::Init() {
  music_ = BindSwitch("musicBtn", [this] {
    music_.Show(FlipAndSave(&CommonServerData::isOpenMusic));
    AudioManager::Instance().ResetVolume(AudioType::bgm);
  });
  sound_ = BindSwitch("soundBtn", [this] {
    sound_.Show(FlipAndSave(&CommonServerData::isOpenSound));
    AudioManager::Instance().ResetVolume(AudioType::sound);
  });
  notify_ = BindSwitch("notificationBtn", [this] {
    const bool isOn = FlipAndSave(&CommonServerData::isOpenNotify);
    GlobalFunction::ShowTip(isOn ? "Notification:on" : "Notification:off");
    notify_.Show(isOn);
  });
  const CommonServerData& common = CommonData();
  music_.Show(common.isOpenMusic);
  sound_.Show(common.isOpenSound);
  notify_.Show(common.isOpenNotify);

  // Neither is offered yet: greyed, they take no touches.
  Util::SetGrayEnabled(*FindDeep("signinBtn"), true);
  Util::SetGrayEnabled(*FindDeep("notificationBtn"), true);

  BindButton("maskBgBtn", [this] { Leave(); });
  BindButton("closeBtn", [this] { Leave(); });
  BindSilentButton("helpBtn", [] { UIManager::Instance().ShowWindow("SuggestionView"); });
  BindButton("surpportBtn", [] {
    AdjustDotManager::Instance().TrackEvent(AdjustDotType::func_home_setting_support_click);
    UIManager::Instance().ShowWindow("SupportView");
  });
  BindButton("rateBtn", &RecordRating);
  const bool hasVideoChannel = BindLink("link1Btn", kVideoChannelSetting);
  const bool hasSocialPage = BindLink("link2Btn", kSocialPageSetting);
  // With no links, neither their title nor their room is left standing empty.
  if (!hasVideoChannel && !hasSocialPage) {
    FindDeep("followTitle")->SetActive(false);
    RectTransform& panel = FindDeep("panel")->Rect();
    panel.SetHeight(panel.Size().y - kLinksHeight);
  }
}

void SettingView::OnShow() {
  GetNode().Get<Animator>()->Play("settingEnter");
}

SettingView::Switch SettingView::BindSwitch(std::string_view buttonName, std::function<void()> flip) {
  const Ref<Button> button = BindButton(buttonName, flip);
  const Ref<Node> openObj = button->Find("open");
  openObj->Get<Button>()->OnClick(*this, [flip] {
    PlayClick();
    flip();
  });
  return {openObj, button->GetNode().Get<Image>()};
}

bool SettingView::BindLink(std::string_view buttonName, std::string_view setting) {
  const std::string url = ConfigManager::Instance().globalDic.ValueOr(setting).stringValue;
  const Ref<Button> button = BindSilentButton(buttonName, [url] { Device::OpenLink(url); });
  button->GetNode().SetActive(!url.empty());
  return !url.empty();
}

// Closes once its animation has played; a scene change on the way leaves it open.
void SettingView::Leave() {
  GetNode().Get<Animator>()->Play("settingOut");
  AddTimer(kLeaveSeconds, [this] { Close(); });
}

}  // namespace Zorvik::UI
