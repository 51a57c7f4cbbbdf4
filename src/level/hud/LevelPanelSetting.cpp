// The HUD's settings drawer, its shop and diamonds, the skip of the bonus phase and the debug entry.

#include <charconv>

#include "core/app/GameDriver.h"
#include "core/audio/AudioManager.h"
#include "core/audio/Sounds.h"
#include "core/save/CommonServerData.h"
#include "core/util/GlobalFunction.h"
#include "engine/animation/Animator.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/hud/UILevelPanel.h"
#include "match3/board/EliminateSetup.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

constexpr std::string_view kPanel = "UILevelPanel";
// Sorting orders for the canvas on `leftBG_`: the drawer raises it to 301 on opening and puts it
// back to 101 on closing. The offer line's bubble takes 302, one above the higher of the two, so
// these values have to be changed together.
constexpr int kRoleOrderUnder = 101;
constexpr int kRoleOrderOver = 301;
constexpr float kNearlyClear = 1 / 255.0f;
constexpr int kSkipEffectScale = 70;
constexpr float kSkipHideDelay = 0.1f;
constexpr float kSkipFadeDelay = 0.05f;
constexpr float kSkipSlideDelay = 0.15f;
constexpr float kSkipSlideSeconds = 0.2f;
constexpr float kBoardFadeSeconds = 0.2f;
constexpr float kRewardDelay = 0.16f;

void AllowBoardInput(bool allow) {
  if (Managers::cellInputManager) Managers::cellInputManager->SetAllowOperation(allow);
}

// Everything after the tap belongs to the level, so it runs on though the HUD closes.
void FinishBonusPhase() {
  if (!Managers::stateManager) return;
  // The delays hang on the state manager rather than on the panel, so closing the HUD does not
  // cancel them. The HUD starts out after 0.15 s and slides for 0.2, done at 0.35; if the board's
  // callback comes as its own 0.2 s fade ends, the window closes at 0.2 + 0.16 = 0.36, just after
  // the slide.
  const Owner level = *Managers::stateManager;
  After(level, kSkipSlideDelay,
        [] { UIManager::Instance().SendWndMsg(kPanel, UIMsgType::LevelPanel_HideSelf, kSkipSlideSeconds); });
  EliminateManager::Instance().PlayHideBoardAnim(kBoardFadeSeconds, level, [level] {
    CellObjectPool::Instance().Dispose();
    Managers::stateManager->ChangeState(LevelState::End);
    Managers::DisposeAction().Emit();
    After(level, kRewardDelay, [] {
      UIManager::Instance().CloseWindow(kPanel);
      if (!GlobalFunction::Try2ShowAdPopBoxView(AdPopBoxType::MatchScucc)) {
        UIManager::Instance().ShowWindow("UIReward");
      }
    });
  });
}

// Accepts a whole decimal integer with an optional minus and nothing else: "-3" gives -3, while
// "12a", "+5", an empty text and a number too big for an int give no value.
std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

}  // namespace

// The mask's active state is the record of an open drawer, so whoever hides or shows the mask also
// changes what this returns.
bool UILevelPanel::IsSettingOpen() const {
  return maskBtn_->GetNode().IsActive();
}

void UILevelPanel::OpenSetting() {
  PlaySound("sound_click");
  OpenOrCloseSetting(!IsSettingOpen());
}

// Does nothing when the drawer is already shut, since a close also restarts the idle animation and
// gives the board its input back.
void UILevelPanel::Try2CloseSetting() {
  if (IsSettingOpen()) OpenOrCloseSetting(false);
}

void UILevelPanel::OpenOrCloseSetting(bool open) {
  if (!open) EliminateManager::Instance().PlayRoleAnim("idle", true, true);
  AllowBoardInput(!open);
  // The quit question leaves the dim almost clear; the drawer opens with its own dim again.
  if (open) maskBtn_->GetNode().Get<Image>()->SetColor(drawerDim_);
  maskBtn_->SetActive(open);
  drawer_->SetActive(open);
  settingBtn_->Find<Image>("openIcon")->SetActive(!open);
  settingBtn_->Find<Image>("closeIcon")->SetActive(open);
  if (!open) settingMaskImg_->SetActive(false);
  SetRoleOrder(open ? kRoleOrderOver : kRoleOrderUnder);
  LowerBubble(open);
}

// The switches change the record in memory; it reaches the file with the record's next save.
void UILevelPanel::OnClickMusicBtn() {
  bool& isOn = CommonData().isOpenMusic;
  isOn = !isOn;
  musicOpenObj_->SetActive(isOn);
  musicOffObj_->SetActive(!isOn);
  AudioManager::Instance().ResetVolume(AudioType::bgm);
}

void UILevelPanel::OnClickSoundBtn() {
  bool& isOn = CommonData().isOpenSound;
  isOn = !isOn;
  soundOpenObj_->SetActive(isOn);
  soundOffObj_->SetActive(!isOn);
  AudioManager::Instance().ResetVolume(AudioType::sound);
}

void UILevelPanel::Quit() {
  UIManager::Instance().ShowWindow("UIGameOver");
}

// The mask stays active while the drawer hides, so IsSettingOpen still holds true. That is how a
// later call with false knows to bring the drawer back, and why the drawer stays hidden if it was
// closed in the meantime.
void UILevelPanel::OnShowGameOver(bool show) {
  settingMaskMaskObj_->SetActive(show);
  // The quit question stands alone: the drawer it came from waits, unseen, for the answer.
  drawer_->SetActive(!show && IsSettingOpen());
  if (!show) return;
  // Works on a copy, as `drawerDim_` must keep the first colour for the next opening.
  Color dim = drawerDim_;
  dim.a = kNearlyClear;
  maskBtn_->GetNode().Get<Image>()->SetColor(dim);
}

void UILevelPanel::OnShowShopView(bool show) {
  EliminateManager::Instance().IsShowShopView = show;
  SetRoleOrder(show ? kRoleOrderUnder : kRoleOrderOver);
}

// Skip.

void UILevelPanel::CanSkip() {
  skipBtn_->SetActive(true);
  tapToSkipEffect_ = EffectManager::Instance().Play2DEffect("effect_TapToSkip", skipBtn_->GetNode(), UILayer::HUD, 0,
                                                            kSkipEffectScale);
  // An open drawer is shut before its button goes dead, and shutting it switches board input back
  // on as a side effect.
  Try2CloseSetting();
  settingBtn_->SetInteractable(false);
}

void UILevelPanel::HideSkip() {
  skipBtn_->SetActive(false);
}

void UILevelPanel::Skip() {
  // Dropping the handlers makes the skip a one-time action: a second tap in the 0.1 s before the
  // button hides finds nothing to run.
  skipBtn_->clicked.Clear();
  if (tapToSkipEffect_) {
    if (const auto animator = tapToSkipEffect_->Get<Animator>()) animator->SetTrigger("TapToSkipAnimEnd");
  }
  if (Managers::stateManager) Managers::stateManager->ClearProcess();
  AddTimer(kSkipHideDelay, [this] { HideSkip(); });
  if (Managers::stateManager) After(*Managers::stateManager, kSkipFadeDelay, &FinishBonusPhase);
}

// Debug.

void UILevelPanel::RunDebugCommand() {
  std::string text = levelArea_->GetText();
  if (text.empty()) text = "0";
  EliminateSetup& setup = EliminateSetup::Instance();
  const auto quality = [&](DevicePerformanceLevel level, std::optional<int> distortion) {
    setup.SetDeviceLevel(level);
    if (distortion) setup.SetDistortQuality(*distortion);
  };
  const auto distortion = [&](int quality, int most) {
    setup.SetDistortQuality(quality);
    setup.SetMaxDistortCount(most);
  };
  if (text == "QH") return quality(DevicePerformanceLevel::High, 0);
  if (text == "QM") return quality(DevicePerformanceLevel::Mid, 1);
  if (text == "QL") return quality(DevicePerformanceLevel::Low, 2);
  if (text == "QS") return quality(DevicePerformanceLevel::SuperLow, {});
  if (text == "DH") return distortion(0, 6);
  if (text == "DM") return distortion(1, 5);
  if (text == "DL") return distortion(2, 4);
  const std::optional<int> number = ParseNumber(text);
  if (!number) return;
  // The shift by one lets a negative number express zero: -1 sets a limit of 0 and -5 a limit of
  // 4.
  if (*number < 0) return setup.SetMaxDistortCount(-*number - 1);
  if (Managers::stateManager) Managers::stateManager->ChangeState(LevelState::End);
  EliminateManager::Instance().SetPrepareLevel(*number);
  UIManager::Instance().CloseWindow(kPanel);
  GameDriver::Instance().GotoGame(GoEliminateOriginType::None, false);
}

}  // namespace Zorvik::UI
