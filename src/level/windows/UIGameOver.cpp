#include "level/windows/UIGameOver.h"

#include "core/audio/Sounds.h"
#include "core/resource/RTemplate.h"
#include "engine/ui/controls/Button.h"
#include "level/EliminateManager.h"
#include "level/hud/UILevelPanel.h"
#include "level/windows/ButtonHighlight.h"
#include "level/windows/LevelEndGoals.h"
#include "level/windows/QuitPopSecond.h"
#include "match3/board/Managers.h"
#include "match3/cells/SpriteManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<UIGameOver> kRegistration("UIGameOver");

constexpr std::string_view kName = "UIGameOver";
constexpr float kEnterSeconds = 0.75f;
constexpr float kNoHighlightWidth = 408;
constexpr std::string_view kHeart = "HeartImgTrans";
/// How much taller the second step's panel is, for the row of what keeps a player.
constexpr float kSecondStepGrowth = 260;

}  // namespace

void UIGameOver::Init() {
  UiType = UIType::PopUp();
  yesBtn_ = BindSilentButton("YesBtn", [this] { FirstClickQuitBtn(); });
  BindSilentButton("NoBtn", [this] { Continue(); });
  BindSilentButton("CloseBtn", [this] { Continue(); });
}

void UIGameOver::OnShow() {
  LevelEndGoals::MakeItems(GetNode(), planAItemList_);
  LevelEndGoals::ShowGoals(planAItemList_, true);
  EliminateManager::Instance().PlayRoleAnim("surprise", true, false);
  HighlightButton(FindDeep("NoBtn"), kNoHighlightWidth);
  LevelEndGoals::ShowLeavingCost(GetNode(), "question", kHeart);
  Bus::Publish(ConstDefine::Event_ShowGameOver, true);
  LevelEndGoals::PutEffectsUnder(true);
}

void UIGameOver::OnClose() {
  BaseWindow::OnClose();
  Bus::Publish(ConstDefine::Event_ShowGameOver, false);
  LevelEndGoals::PutEffectsUnder(false);
}

void UIGameOver::FirstClickQuitBtn() {
  PlaySound("sound_click");
  // What leaving loses takes the goals' place; with nothing to lose the goals stay.
  const Ref<Node> planB = FindDeep("Obj_PlanB");
  planB->SetActive(true);
  const bool losesProgress = LevelEndGoals::ShowLostProgress(GetNode(), loseItemList_);
  FindDeep("Obj_PlanA")->SetActive(!losesProgress);
  planB->SetActive(losesProgress);
  ShowSecondStep();
  if (const Ref<Node> node =
          RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "QuitPopSecond", FindDeep("QuitPopSecondNodeTrans"))) {
    quitPopSecond_ = node->Get<UI::QuitPopSecond>();
    quitPopSecond_->PlayEnterAnim(kEnterSeconds, {});
    quitPopSecond_->Init(FindDeep(kHeart));
  }
  yesBtn_->clicked.Set(*this, [this] { Quit(); });
}

// The same question asked again would look as if the first tap did nothing: the second asks whether the player is
// sure, says what leaving costs, and shows within the panel what stays within reach.
void UIGameOver::ShowSecondStep() {
  for (const std::string_view first : {"ribbon", "question", "questionFree"}) FindDeep(first)->SetActive(false);
  FindDeep("ribbonSure")->SetActive(true);
  LevelEndGoals::ShowLeavingCost(GetNode(), "questionSure", kHeart);
  LevelEndGoals::ShowSecondStep(GetNode(), kSecondStepGrowth);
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
