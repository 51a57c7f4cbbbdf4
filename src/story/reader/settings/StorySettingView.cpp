/*
 * Flips the music and sound flags kept in the common save data and shows each as a pair of
 * objects, one for on and one for off. Both switches follow the same order: change the flag, save,
 * redraw, then reset the volume.
 */
#include "story/reader/settings/StorySettingView.h"

#include "core/audio/AudioManager.h"
#include "core/save/CommonServerData.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<StorySettingView> kRegistration("StorySettingView");

}  // namespace

void StorySettingView::Init() {
  UiType = UIType::PopUp();
  musicOpenObj_ = FindDeep("musicOpenObj");
  musicOffObj_ = FindDeep("musicOffObj");
  soundOpenObj_ = FindDeep("soundOpenObj");
  soundOffObj_ = FindDeep("soundOffObj");
  ShowSwitches();
  BindButton("musicBtn", [this] {
    CommonData().isOpenMusic = !CommonData().isOpenMusic;
    SaveCommonData();
    ShowSwitches();
    // The call names just the kind of audio and not the new state, so the flag has to be changed
    // before it.
    AudioManager::Instance().ResetVolume(AudioType::bgm);
  });
  BindButton("soundBtn", [this] {
    CommonData().isOpenSound = !CommonData().isOpenSound;
    SaveCommonData();
    ShowSwitches();
    AudioManager::Instance().ResetVolume(AudioType::sound);
  });
  BindButton("setBtn", [this] { Close(); });
  BindSilentButton("maskObj", [this] { Close(); });
}

void StorySettingView::ShowSwitches() {
  musicOpenObj_->SetActive(CommonData().isOpenMusic);
  musicOffObj_->SetActive(!CommonData().isOpenMusic);
  soundOpenObj_->SetActive(CommonData().isOpenSound);
  soundOffObj_->SetActive(!CommonData().isOpenSound);
}

void StorySettingView::OnClose() {
  BaseWindow::OnClose();
  // Sent from the close hook rather than from the buttons, so the set button and the mask need no
  // code of their own for it.
  Bus::Publish(ConstDefine::Event_StoryHideObjectStartCountDown, true);
}

}  // namespace Zorvik::UI
