/*
 * Offers more moves when a level has run out, in two stages that share one close button whose
 * handler is swapped between them. Accepting reads the price from the recorded purchase count,
 * charges diamonds, lets AddStep return the level to play, and then AddPropToBoard places the
 * pieces. Refusing twice, or once when the first offer is free, ends in LeaveLevel, which tears
 * the board down after the window has been closed. AddStep raises the purchase count, so prices
 * must be read before it and pieces worked out after it.
 */
#include "level/windows/UIAddStep.h"

#include <queue>

#include "bridge/tracking/EliminateDataTrack.h"
#include "core/app/GameDriver.h"
#include "core/audio/Sounds.h"
#include "core/resource/RTemplate.h"
#include "core/util/GlobalFunction.h"
#include "economy/items/ItemChangeReason.h"
#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/windows/ButtonHighlight.h"
#include "level/windows/LevelEndGoals.h"
#include "level/windows/QuitPopSecond.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/SpriteManager.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "match3/rules/turn/StepManager.h"
#include "progress/recorders/RecorderManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<UIAddStep> kRegistration("UIAddStep");

constexpr std::string_view kPanel = "UILevelPanel";
constexpr int kBuyMoves = 5;
constexpr int kFreeMoves = 2;
constexpr int kFirstPrice = 16;
constexpr int kLaterPrice = 20;
constexpr int kLinePiece = 0;
constexpr int kColourBomb = 2;
constexpr float kPanelHideSeconds = 0.8f;
constexpr float kRoleOrderDelay = 0.5f;
constexpr int kRoleOrderUnder = 101;
constexpr float kEnterSeconds = 0.75f;
constexpr float kBoardFadeSeconds = 0.2f;
constexpr float kLeaveDelay = 0.16f;
// The debug variant: many goals still open, no purchase yet, three refusals in a row, and few diamonds.
constexpr int kDebugOpenGoals = 4;
constexpr int kDebugRefusals = 3;
constexpr int kDebugDiamonds = 19;

// After the window has gone: the level's end, and the way back to the start window.
void LeaveLevel() {
  if (!Managers::stateManager) return;
  // Both the fade and the later delay hang on the level's state manager, so neither callback
  // outlives it.
  const Owner level = *Managers::stateManager;
  Managers::stateManager->ClearProcess();
  EliminateManager::Instance().PlayHideBoardAnim(kBoardFadeSeconds, level, [level] {
    CellObjectPool::Instance().Dispose();
    Managers::stateManager->ChangeState(LevelState::End);
    Managers::DisposeAction().Emit();
    After(level, kLeaveDelay, [] {
      UIManager& windows = UIManager::Instance();
      windows.CloseWindow(kPanel);
      // When the ad box shows, the return to the start window, its message, the sound and the
      // heart check are all skipped here.
      if (GlobalFunction::Try2ShowAdPopBoxView(AdPopBoxType::MatchFail)) return;
      GameDriver::Instance().GotoGame(GoEliminateOriginType::None, true);
      windows.SendWndMsg("UIStart", UIMsgType::UIStart_LevelEndHandle, false);
      PlaySound("sound_match_fail");
      if (!HeartManager::Instance().HeartEnough()) windows.ShowWindow("UIHeart");
    });
  });
}

/// How much taller the second stage's panel is, for the row of what keeps a player.
constexpr float kSecondStepGrowth = 310;

}  // namespace

// The free offer wins over the count. Otherwise the first purchase costs 16 and each later one 20,
// so three purchases cost 56.
int UIAddStep::GetAddStepPrice(int buyCount, bool isGuid) {
  if (isGuid) return 0;
  return buyCount == 0 ? kFirstPrice : kLaterPrice;
}

// The count excludes the purchase being made: the first (0) brings nothing, the second (1) a line
// piece, the third (2) a colour bomb, later ones both. A negative count also gives an empty map,
// which AddPropToBoard relies on when nothing has been bought.
OrderedMap<int, int> UIAddStep::GetPropAward(int buyCount) {
  switch (buyCount) {
    case 1: return {{kLinePiece, 1}};
    case 2: return {{kColourBomb, 1}};
    default: return buyCount >= 3 ? OrderedMap<int, int>{{kLinePiece, 1}, {kColourBomb, 1}} : OrderedMap<int, int>{};
  }
}

int UIAddStep::BuyCount() {
  return RecorderManager::Instance().GetCount(RecorderType::Use_add_5_step);
}

void UIAddStep::Init() {
  UiType = UIType::PopUp();
  // No click: a purchase sounds its moves, the two free moves and giving up make no sound.
  closeBtn_ = BindSilentButton("CloseBtn", [this] { FirstPressCloseBtn(); });
  BindSilentButton("Continue1Btn", [this] { OnClickContinue1Btn(); });
  BindSilentButton("WatchAddBtn", [this] { OnClickWatchAdBtn(); });
  BindSilentButton("Continue2Btn", [this] { OnClickContinue2Btn(); });
  planA_ = FindDeep("PlanA");
  planB_ = FindDeep("PlanB");
  titleTxt_ = FindDeep<Text>("TitleTxt");
  continue1PriceTxt_ = FindDeep<Text>("Continue1PriceTxt");
  continue2PriceTxt_ = FindDeep<Text>("Continue2PriceTxt");
  continue1Btn_ = FindDeep("Continue1Btn");
  continue2Go_ = FindDeep("Continue2Go");
  guideFreeNodeObj_ = FindDeep("GuideFreeNodeObj");
  quitPopSecondNodeTrans_ = FindDeep("QuitPopSecondNodeTrans");
  addImgLst_ = FindDeep("AddImgLst")->Children();
  // The first offer ever is free, until the player answers it.
  isGuid_ = !EliminateManager::Instance().HadShowAddStepGuide();
}

void UIAddStep::OnShow() {
  LevelEndGoals::MakeItems(GetNode(), planAItemList_);
  ShowLv1Wnd();
  HighlightButton(continue1Btn_, continue1Btn_->Rect().Size().x);
  guideFreeNodeObj_->SetActive(isGuid_);
  LevelEndGoals::PutEffectsUnder(true);
}

void UIAddStep::OnClose() {
  BaseWindow::OnClose();
  LevelEndGoals::PutEffectsUnder(false);
}

void UIAddStep::OnWndMsg(UIMsgType msgType, const UIMsgParams& paramLst) {
  if (msgType == UIMsgType::UIAddStep_Refresh) Refresh(paramLst.At<FailReason>(0));
}

void UIAddStep::Refresh(FailReason reason) {
  if (reason == FailReason::Clock_WentOff) titleTxt_->SetText("The clock went off!");
  if (reason == FailReason::Step_WentOff) titleTxt_->SetText("Out of Moves");
  // Counts past the last picture reuse it: with four pictures, a count of 6 gives index 3. The
  // list needs at least one child, because an empty one gives -1, which at() rejects.
  const int shown = std::min(BuyCount(), static_cast<int>(addImgLst_.size()) - 1);
  ShowAddStepImg(shown);
  if (reason == FailReason::None) return;
  if (const auto why = addImgLst_.at(shown)->FindDeep(fmt::format("{}", reason))) why->SetActive(true);
}

void UIAddStep::ShowAddStepImg(int buyCount) {
  for (const auto& picture : addImgLst_) picture->SetActive(false);
  addImgLst_.at(std::min(buyCount, static_cast<int>(addImgLst_.size()) - 1))->SetActive(true);
}

void UIAddStep::ShowLv1Wnd() {
  planA_->SetActive(true);
  planB_->SetActive(false);
  const int open = LevelEndGoals::ShowGoals(planAItemList_, false);
  const int buyCount = BuyCount();
  // The refusals must be exactly three and the diamonds at most 19: a fourth refusal or a
  // twentieth diamond brings back the normal offer. This variant leaves the goals up but goes
  // straight to the second button.
  if (GameDriver::Instance().DebugMode && open >= kDebugOpenGoals && buyCount == 0 &&
      RecorderManager::Instance().GetCount(RecorderType::No_use_add_5_step_continuous) == kDebugRefusals &&
      ItemManager::Instance().GetItemCount(Item::Diamond) <= kDebugDiamonds) {
    continue1Btn_->SetActive(false);
    continue2Go_->SetActive(true);
    return;
  }
  ShowAddStepImg(buyCount);
  continue1PriceTxt_->SetText(GetAddStepPrice(buyCount, isGuid_));
  continue1Btn_->Find("row")->SetActive(!isGuid_);
  continue1Btn_->Find("freeLabel")->SetActive(isGuid_);
  continue2Go_->SetActive(false);
}

void UIAddStep::FirstPressCloseBtn() {
  // The free first offer has no second stage.
  if (isGuid_) return SecondPressCloseBtn();
  // Swapped before the second stage appears, so the next press on the same button gives up.
  closeBtn_->clicked.Set(*this, [this] { SecondPressCloseBtn(); });
  ShowLv2Wnd();
}

void UIAddStep::ShowLv2Wnd() {
  // What giving up loses takes the goals' place; with nothing to lose the goals stay.
  planB_->SetActive(true);
  planA_->SetActive(!LevelEndGoals::ShowLostProgress(GetNode(), loseItemList_));
  LevelEndGoals::ShowLeavingCost(GetNode(), "warning", "heart");
  // The second offer takes the first one's place.
  continue1Btn_->SetActive(false);
  // isGuid_ is false here, as FirstPressCloseBtn sends the free offer past this stage, so the
  // price is 16 or 20.
  continue2PriceTxt_->SetText(GetAddStepPrice(BuyCount(), isGuid_));
  LevelEndGoals::ShowSecondStep(GetNode(), kSecondStepGrowth);
  const Ref<Node> continue2 = FindDeep("Continue2Btn");
  HighlightButton(continue2, continue2->Rect().Size().x);
  // Without the node the stage still works; quitPopSecond_ stays empty, which is why
  // SecondPressCloseBtn tests it.
  if (const Ref<Node> node =
          RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "QuitPopSecond", quitPopSecondNodeTrans_)) {
    quitPopSecond_ = node->Get<UI::QuitPopSecond>();
    quitPopSecond_->PlayEnterAnim(kEnterSeconds, {});
    quitPopSecond_->Init(closeBtn_->GetNode());
  }
}

// Sets only the manager's flag. isGuid_ keeps its value, so this window goes on treating the offer
// as free until Init reads the flag again.
void UIAddStep::SpendFreeOffer() const {
  if (isGuid_) EliminateManager::Instance().SetHadShowAddStepGuide(true);
}

void UIAddStep::SecondPressCloseBtn() {
  SpendFreeOffer();
  // Puts the first handler back, so that the window starts at its first stage if shown again.
  closeBtn_->clicked.Set(*this, [this] { FirstPressCloseBtn(); });
  UIManager::Instance().SendWndMsg(kPanel, UIMsgType::LevelPanel_HideSelf, kPanelHideSeconds);
  // The window fades out for a while; the counter is the panel's, and would take presses all that time.
  if (quitPopSecond_) quitPopSecond_->GiveBackCoin();
  Close();
  Bus::Publish(ConstDefine::Event_LevelFail, 0);
  RecorderManager::Instance().Record(RecorderType::No_use_add_5_step_continuous, 1, false);
  EliminateDataTrack::Instance().TrackEvent(DataTrackEventType::level_fail);
  LeaveLevel();
}

void UIAddStep::OnClickContinue1Btn() {
  // Read before AddStep, which records the purchase: afterwards a first purchase of 16 would be
  // reported as 20.
  const int price = GetAddStepPrice(BuyCount(), isGuid_);
  // The check and the charge are one call; on false nothing is added and the window stays open.
  if (!ItemManager::Instance().CheckAndCostDiamond(price, ItemChangeReason::Add5Step)) return;
  AddStep(kBuyMoves);
  EliminateDataTrack::Instance().TrackEvent(DataTrackEventType::coin_use, {price});
  if (Managers::stateManager) After(*Managers::stateManager, Tuning().levelPanelShowOrHideTime, &AddPropToBoard);
  PlaySound(AudioType::sound_add_moves, false);
}

void UIAddStep::OnClickContinue2Btn() {
  const int price = GetAddStepPrice(BuyCount(), isGuid_);
  if (!ItemManager::Instance().CheckAndCostDiamond(price, ItemChangeReason::Add5Step)) return;
  AddStep(kBuyMoves);
  AddPropToBoard();
  PlaySound(AudioType::sound_add_moves, false);
}

// Free moves do not raise the purchase count, so AddPropToBoard works from the last purchase: none
// gives no piece, two give a line piece.
void UIAddStep::OnClickWatchAdBtn() {
  AddStep(kFreeMoves);
  AddPropToBoard();
}

void UIAddStep::AddStep(int addNum) {
  SpendFreeOffer();
  // Taken before the change for the panel's animation: with 0 moves left and 5 added it runs from
  // 0 to 5.
  const int before = Managers::stepManager->LeftSteps();
  Managers::stepManager->SetChangeStep(addNum);
  Bus::Publish(ConstDefine::Event_BuyStep, addNum);
  // The fall manager holds its own step value, which must match the new count before play resumes.
  Managers::fallManager->step = Managers::stepManager->LeftSteps();
  Managers::cellInputManager->SetAllowOperation(true);
  Managers::stateManager->ChangeState(LevelState::Gaming);
  // The amount alone tells a purchase from free moves, so kBuyMoves and kFreeMoves must differ;
  // any other amount adds moves without a record.
  if (addNum == kBuyMoves || addNum == kFreeMoves) {
    const bool isBought = addNum == kBuyMoves;
    RecorderManager::Instance().Record(isBought ? RecorderType::Use_add_5_step : RecorderType::Use_add_2_step, 1,
                                       false);
    EliminateDataTrack::Instance().TrackPropUse(isBought ? DataTrackPropType::goon : DataTrackPropType::goon_ad);
  }
  UIManager& windows = UIManager::Instance();
  windows.SendWndMsg(kPanel, UIMsgType::LevelPanel_ShowAddStepAnim, before, before + addNum);
  After(*Managers::stateManager, kRoleOrderDelay,
        [] { UIManager::Instance().SendWndMsg(kPanel, UIMsgType::LevelPanel_SetRoleOrder, kRoleOrderUnder); });
  Close();
}

void UIAddStep::AddPropToBoard() {
  if (!Managers::board) return;
  std::queue<int> pieces;
  // The purchase is already recorded, so one is taken off: after the second purchase the count 2
  // asks for award 1, a line piece.
  for (const auto& [kind, count] : GetPropAward(BuyCount() - 1)) {
    for (int i = 0; i < count; ++i) pieces.push(kind);
  }
  if (!pieces.empty()) Managers::board->CreateProp(pieces, false);
}

}  // namespace Zorvik::UI
