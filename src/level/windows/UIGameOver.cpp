#include "level/windows/UIGameOver.h"

#include "core/audio/Sounds.h"
#include "core/resource/RTemplate.h"
#include "engine/ui/controls/Button.h"
#include "level/EliminateManager.h"
#include "level/hud/UILevelPanel.h"
#include "level/windows/ButtonHighlight.h"
#include "level/windows/QuitPopSecond.h"
#include "level/windows/UIAddStepTargetItem.h"
#include "match3/board/Managers.h"
#include "match3/cells/SpriteManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<UIGameOver> kRegistration("UIGameOver");

constexpr std::string_view kName = "UIGameOver";
constexpr int kGoalItems = 3;
constexpr float kGoalScale = 0.8f;
constexpr float kEnterSeconds = 0.75f;
constexpr float kNoHighlightWidth = 408;

// The level's effects go under the window while it is open.
void SetEffectCamera(EliminateCameraState state) {
  EliminateManager& level = EliminateManager::Instance();
  level.SetCameraState(level.GetCamera(EliminateCameraType::Effect), state);
}

}  // namespace

void UIGameOver::Init() {
  UiType = UIType::PopUp();
  yesBtn_ = BindSilentButton("YesBtn", [this] { FirstClickQuitBtn(); });
  BindSilentButton("NoBtn", [this] { Continue(); });
  BindSilentButton("CloseBtn", [this] { Continue(); });
}

void UIGameOver::OnShow() {
  if (planAItemList_.empty()) {
    const Ref<Node> itemTemplate = FindDeep("ItemTemplate");
    itemTemplate->SetActive(false);
    const Ref<Node> root = FindDeep("LoseItemRootA");
    for (int i = 0; i < kGoalItems; ++i) {
      const Ref<Node> node = itemTemplate->Clone(root);
      node->SetActive(false);
      planAItemList_.push_back(node->Get<UIAddStepTargetItem>());
    }
  }
  for (const auto& item : planAItemList_) item->SetActive(false);
  auto item = planAItemList_.begin();
  if (Managers::goalManager) {
    for (const auto& [goal, count] : Managers::goalManager->Counts()) {
      if (item == planAItemList_.end()) break;
      (*item)->SetActive(true);
      (*item)->Init(SpriteManager::Instance().GetTargetSprite(goal), count > 0 ? count : UIAddStepTargetItem::kReached,
                    kGoalScale, goal == GoalType::jelly_bear_auto);
      ++item;
    }
  }
  EliminateManager::Instance().PlayRoleAnim("surprise", true, false);
  HighlightButton(FindDeep("NoBtn"), kNoHighlightWidth);
  Bus::Publish(ConstDefine::Event_ShowGameOver, true);
  SetEffectCamera(EliminateCameraState::UI_Bottom);
}

void UIGameOver::OnClose() {
  BaseWindow::OnClose();
  Bus::Publish(ConstDefine::Event_ShowGameOver, false);
  SetEffectCamera(EliminateCameraState::Effect);
}

void UIGameOver::FirstClickQuitBtn() {
  PlaySound("sound_click");
  FindDeep("Obj_PlanA")->SetActive(true);
  FindDeep("Obj_PlanB")->SetActive(true);
  if (const Ref<Node> node =
          RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "QuitPopSecond", FindDeep("QuitPopSecondNodeTrans"))) {
    quitPopSecond_ = node->Get<UI::QuitPopSecond>();
    quitPopSecond_->PlayEnterAnim(kEnterSeconds, {});
    quitPopSecond_->Init(FindDeep("HeartImgTrans"));
  }
  yesBtn_->clicked.Set(*this, [this] { Quit(); });
}

void UIGameOver::Quit() {
  PlaySound("sound_click");
  if (Managers::stateManager) {
    Managers::stateManager->ClearProcess();
    Managers::stateManager->ChangeState(LevelState::Quit);
  }
  GetNode().SetActive(false);
  UIManager::Instance().CloseWindow(kName);
  EliminateManager::Instance().ComeBackPreviousScene();
}

void UIGameOver::Continue() {
  PlaySound("sound_click");
  GetNode().SetActive(false);
  UIManager::Instance().CloseWindow(kName);
  if (const auto panel = UIManager::Instance().FindWindow<UILevelPanel>("UILevelPanel")) panel->OpenSetting();
}

}  // namespace Zorvik::UI
