/*
 * Introduces a level: it clones one item per goal, shows the character, and schedules the steps
 * that open play. OnShow starts all the timers together, so the order of the steps rests on the
 * time constants alone: the laugh at 0.4 s, live play at 1.6, idle at 1.7, the reveal at 1.9 and
 * closing at 2.3. AutoClose then either hands over to the guide window or opens player input
 * itself.
 */
#include "level/intro/UIReadyTarget.h"

#include "core/timer/TimerManager.h"
#include "engine/ui/graphics/RawImage.h"
#include "level/EliminateManager.h"
#include "level/hud/UITargetItem.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/cells/RoleAnim.h"
#include "match3/cells/SpriteManager.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/matching/MatchManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIRoot.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<UIReadyTarget> kRegistration("UIReadyTarget");

constexpr float kGoalIconSize = 180;
// The rig draws the heroine for the whole screen; this much of it fits her from head to boots above the goals.
constexpr float kRoleScale = 0.55f;
constexpr float kLaughAt = 0.4f;
constexpr float kPreloadGuideAt = 0.5f;
constexpr float kPlayAt = 1.6f;
constexpr float kIdleAt = 1.7f;
constexpr float kRevealAt = 1.9f;
constexpr float showUILevelTime = 0.3f;
constexpr float showBoardTime = 0.3f;
// Comes to 1.9 + 0.3 + 0.1 = 2.3 s. Taking the longer of the two reveals keeps the window open
// until both have had their time, even if one constant changes.
constexpr float kCloseAt = kRevealAt + std::max(showUILevelTime, showBoardTime) + 0.1f;
constexpr float kGreetingDelay = 1;

/// The level goes live even if the window has gone by then; the level's end removes it.
void BeginPlay() {
  if (!Managers::stateManager) return;
  Managers::stateManager->ChangeState(LevelState::Gaming);
  Managers::fallManager->SetFallable(true);
  MatchManager::FindMatchOnFallDownComplete();
  Managers::board->CreateStartProp();
}

// The panel and the board appear side by side. The effect pool is switched on only in the board
// animation's callback, which also drops that animation's timer.
void RevealBoard() {
  EliminateManager& levels = EliminateManager::Instance();
  UIManager::Instance().SendWndMsg("UILevelPanel", UIMsgType::LevelPanel_ShowSelf, showUILevelTime);
  levels.PlayShowBoardAnim(showBoardTime, EliminateManager::Instance(), [] {
    EffectManager::Instance().SetPoolState(true);
    EliminateManager::Instance().RemoveShowBoardAnimTimer();
  });
}

}  // namespace

void UIReadyTarget::Init() {
  UiType.uiLayer = UILayer::Popup;
  FindDeep("ItemTemplate")->SetActive(false);
}

void UIReadyTarget::OnShow() {
  const Ref<Node> root = FindDeep("Root");
  const Ref<Node> itemTemplate = FindDeep("ItemTemplate");
  for (const auto& [type, count] : Match3Core::LevelLoader::Instance().goalCounts) {
    const Ref<Node> node = itemTemplate->Clone(root);
    // The template was hidden in Init, so each clone is switched on before it is filled.
    node->SetActive(true);
    const Ref<UITargetItem> item = node->Get<UITargetItem>();
    item->Init(SpriteManager::Instance().GetTargetSprite(type), count, UITargetItemUserType::UIReadyTarget);
    item->SetIconSize(kGoalIconSize, kGoalIconSize, type);
    itemList_.push_back(item);
  }

  EliminateManager& levels = EliminateManager::Instance();
  const Ref<RawImage> roleRI = FindDeep<RawImage>("RoleRI");
  roleRI->GetNode().Rect().SetSize(UIRoot::uiSize * kRoleScale);
  levels.SetRole2RI(roleRI);
  AddTimer(kLaughAt, [] { EliminateManager::Instance().PlayRoleAnim(RoleAnim::LAUGH, true, false); });
  // Loading at 0.5 s leaves 1.8 s before AutoClose shows the guide at 2.3 s.
  if (levels.NeedProceedGuide()) AddTimer(kPreloadGuideAt, [] { UIManager::Instance().PreLoadWindow("UIGuide"); });
  // Bound to the level manager, where the other steps use the window's own timers: closing the
  // window early must not leave the level waiting to start.
  After(levels, kPlayAt, &BeginPlay);
  AddTimer(kIdleAt, [] { EliminateManager::Instance().PlayRoleAnim(RoleAnim::IDLE, true, true); });
  AddTimer(kRevealAt, &RevealBoard);
  AddTimer(kCloseAt, [this] { AutoClose(); });
}

void UIReadyTarget::AutoClose() {
  DisposeTargetItem();
  UIManager::Instance().CloseWindow("UIReadyTarget");
  EliminateManager& levels = EliminateManager::Instance();
  // With a guide due, this returns before input is allowed and before the greeting, so neither is
  // started from here while the guide takes over.
  if (levels.NeedProceedGuide()) {
    UIManager::Instance().ShowWindow("UIGuide");
    return;
  }
  if (Managers::cellInputManager) Managers::cellInputManager->SetAllowOperation(true);
  levels.TryRoleTalking(RoleTalkType::Level_Begin, kGreetingDelay);
}

void UIReadyTarget::DisposeTargetItem() {
  // An item may already be gone, hence the test. Clearing the list afterwards makes a second call
  // do nothing.
  for (const Ref<UITargetItem>& item : itemList_) {
    if (item) item->Dispose();
  }
  itemList_.clear();
}

}  // namespace Zorvik::UI
