/*
 * Runs the window from which a level is started. Init binds the buttons, finds the widgets and
 * reads the level; OnShow then fills in goals and boosters from what the loader holds. The
 * loader's usePropDic carries the choice of boosters: presses change it, and SpendBoosters reads
 * it once the level starts. A level that did not load leaves the window open with its play buttons
 * hidden.
 */
#include "level/start/UIStart.h"

#include "bridge/SDKBridge.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "bridge/tracking/DataTrackManager.h"
#include "bridge/tracking/EliminateDataTrack.h"
#include "core/ConstDefine.h"
#include "core/app/GameDriver.h"
#include "core/app/SceneLoader.h"
#include "core/audio/Sounds.h"
#include "core/resource/RTemplate.h"
#include "core/util/GlobalFunction.h"
#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/hud/UITargetItem.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/cells/SpriteManager.h"
#include "match3/props/effects/EffectManager.h"
#include "progress/recorders/RecorderManager.h"
#include "story/model/StoryManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<UIStart> kRegistration("UIStart");

constexpr int kGoalItems = 3;
constexpr float kGoalIconSize = 150;
/// The first level that offers a video at its start.
constexpr int kFirstVideoLevel = 10;
constexpr int kLostHeartOrder = 2;
// The slot number indexes this table, the unlock levels and the start pieces alike: slot 1 is
// BombBooster, names level 20 and brings 2 pieces. A further slot needs an entry in each, and room
// in propList_.
constexpr std::array kBoosterDict = {Item::LineBooster, Item::BombBooster, Item::SameBooster};
constexpr std::array<std::string_view, 3> kBoosterUnlockDict = {"15", "20", "25"};
/// A line or a bomb booster brings two pieces, a colour bomb one.
constexpr std::array kStartPieces = {2, 2, 1};
/// What a story choice costs in tickets: a third of its diamonds, rounded up.
constexpr int kDiamondsPerTicket = 3;

Item BoosterOf(int slot) {
  return kBoosterDict.at(static_cast<std::size_t>(slot));
}

bool IsScene(SceneType scene) {
  return SceneLoader::Instance().CurrentSceneType() == scene;
}

void SetShown(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void SpendBoosters() {
  std::vector<Item> spent;
  EliminateDataTrack& track = EliminateDataTrack::Instance();
  for (const auto& [slot, pieces] : Match3Core::LevelLoader::Instance().usePropDic) {
    // A booster chosen and then dropped stays in the map with 0 pieces and must not be paid for.
    if (pieces <= 0) continue;
    const Item booster = BoosterOf(slot);
    // One item is taken per chosen booster, whatever its pieces: a line booster brings 2 and costs
    // 1.
    ItemManager::Instance().AddItemCount(ToInt(booster), -1, ItemChangeReason::UseProp, false, true);
    const DataTrackPropType kind = EliminateDataTrack::ItemId2DataTrackPropType(slot, false);
    track.CommonData.AddUsedProp(kind);
    track.PropsUseData.AddUseProp(kind);
    track.TrackEvent(DataTrackEventType::props_use);
    spent.push_back(booster);
  }
  RecorderManager::Instance().RecordBoosterProps(spent);
}

void WhitenBackground() {
  Node* backdrop = World::Root().TryFindDeep("Background");
  if (SpriteRenderer* sprite = backdrop ? backdrop->Get<SpriteRenderer>() : nullptr) sprite->SetColor(Color(1));
}

}  // namespace

void UIStart::Init() {
  UiType = UIType::PopUp();
  BindControls();
  FindWidgets();
  LoadLevel();
}

void UIStart::BindControls() {
  come2StoryBtn_ = FindDeep("Come2StoryBtn");
  // Needs come2StoryBtn_ from the line above; without it the button's visibility would not be set.
  TryShowCome2StoryBtn();
  BindButton("Come2StoryBtn", [this] { Come2Story(); });
  BindSilentButton("BGCloseBtn", [this] {
    // In the level scene a press beside the window does nothing, while CloseBtn still works. The
    // binding is silent so that the click sounds only when the press counts.
    if (IsScene(SceneType::LevelScene)) return;
    PlayClick();
    OnCloseBtnClick();
  });
  BindButton("CloseBtn", [this] { OnCloseBtnClick(); });
  for (const std::string_view play : {"PlayBtn1", "PlayBtn2"}) {
    BindButton(play, [this] {
      if (IsScene(SceneType::StoryScene))
        AdjustDotManager::Instance().TrackEvent(AdjustDotType::func_book_match_play_click);
      StartLevel();
    });
  }
  BindButton("RewardBtn", [this] { OnClickRewardBtn(); });

  AddEvent(ConstDefine::Event_SDK_AdClose, [this](const std::string&) { UpdateRewardBtn(); });
  AddEvent(ConstDefine::Event_SDK_AdReward, [this](const std::string& page) {
    // The event carries the page that earned the reward; one earned for another page must not
    // start this level.
    if (page != m_page) return;
    UpdateRewardBtn();
    // The reward is sent before StartLevel, which leaves for the level scene.
    EliminateManager::Instance().SendBoosterAdRewardProp();
    StartLevel();
  });
}

void UIStart::FindWidgets() {
  levelText_ = FindDeep("LevelText");
  playBtn1_ = FindDeep("PlayBtn1");
  playBtn2_ = FindDeep("PlayBtn2");
  rewardBtn_ = FindDeep("RewardBtn");
  heartChangeEffectNode_ = FindDeep("HeartChangeEffectNode");

  const Ref<Node> goalParent = FindDeep("TragetItemParentTran");
  const Ref<Node> goalTemplate = FindDeep("TargetItemTemplate");
  goalTemplate->SetActive(false);
  // The clones form a pool: CreateTargetItem takes from its front, and OnShow puts used ones back.
  for (int i = 0; i < kGoalItems; ++i) alltargetItems_.push_back(goalTemplate->Clone(goalParent)->Get<UITargetItem>());

  for (int slot = 0; slot < static_cast<int>(propList_.size()); ++slot) {
    // The nodes must be named prop0, prop1 and prop2, in the order of the booster tables.
    const Ref<Node> root = FindDeep(fmt::format("prop{}", slot));
    propList_[static_cast<std::size_t>(slot)] = BoosterSlot(*root);
    BindButton(root->Name(), [this, slot] { UseProp(slot); });
  }
}

void UIStart::LoadLevel() {
  EliminateManager& levels = EliminateManager::Instance();
  Match3Core::LevelLoader& loader = Match3Core::LevelLoader::Instance();
  isLevelLoaded_ = loader.CreateMap(levels.Prepare2Level());
  // Has to follow CreateMap, because stepCount belongs to the level just read; a refused level is
  // not tracked as started.
  if (isLevelLoaded_) EliminateDataTrack::Instance().OnGameStart(loader.stepCount);
  loader.InitUseProp();

  const bool isHard = levels.GetLevelType(levels.Prepare2Level()) == EliminateLevelType::Hard;
  SetShown(FindDeep("levelGiftBtn"), false);
  SetShown(FindDeep("NormalObj"), !isHard);
  SetShown(FindDeep("HardObj"), isHard);
}

void UIStart::OnShow() {
  EliminateManager& levels = EliminateManager::Instance();
  levels.IsShowUIStart = true;
  UpdateRewardBtn();
  // Items from an earlier show return to the pool first, or showing the window again would run it
  // dry.
  for (const auto& [type, item] : tarItems_) {
    item->SetActive(false);
    alltargetItems_.push_back(item);
  }
  tarItems_.clear();
  levelText_->Get<Text>()->SetText(fmt::format("Puzzle {}", levels.Prepare2Level()));
  if (!isLevelLoaded_) {
    // The level's file was refused and the reason logged; the player keeps lives and boosters.
    GlobalFunction::ShowTip("This puzzle cannot be played yet.");
    SetShown(playBtn1_, false);
    SetShown(playBtn2_, false);
    SetShown(rewardBtn_, false);
    return;
  }
  for (const auto& [type, count] : Match3Core::LevelLoader::Instance().goalCounts) CreateTargetItem(type, count);
  ShowBoosters();
}

void UIStart::ShowBoosters() {
  for (int slot = 0; slot < static_cast<int>(propList_.size()); ++slot) {
    BoosterSlot& item = propList_[static_cast<std::size_t>(slot)];
    const int count = GetPropNum(slot);
    // A locked slot takes a count only when some are owned, and skips both the price and the
    // infinite mark.
    if (GetPropLock(slot)) {
      item.SetState(UIPropState::Lock);
      if (count > 0) item.SetCount(count);
      continue;
    }
    if (count <= 0) {
      item.SetState(UIPropState::CanBuy);
      item.SetPrice(GetPropPrice(slot));
    } else {
      item.SetState(UIPropState::AlreadyHave);
      item.SetCount(count);
    }
    // Comes last because SetInfinite hides the count or price that was just shown, and an earlier
    // call would be undone by SetState.
    if (PropIsInfinite(slot)) item.SetInfinite();
  }
}

void UIStart::CreateTargetItem(GoalType type, int num) {
  // With the pool empty, further goals are left out: of four goals the fourth gets no item.
  if (alltargetItems_.empty()) return;
  const Ref<UITargetItem> item = alltargetItems_.front();
  alltargetItems_.pop_front();
  item->SetActive(true);
  item->Init(SpriteManager::Instance().GetTargetSprite(type), num, UITargetItemUserType::UIStart);
  item->SetIconSize(kGoalIconSize, kGoalIconSize, type);
  tarItems_[type] = item;
}

void UIStart::OnWndMsg(UIMsgType msgType, const UIMsgParams& paramLst) {
  if (msgType == UIMsgType::UIStart_LevelEndHandle) return LevelEndHandle(paramLst.At<bool>(0));
  if (msgType == UIMsgType::UIStart_StartLevel) return StartLevel();
}

bool UIStart::GetPropLock(int slot) const {
  // A booster missing from the level's table counts as unlocked, since the fallback is true.
  return !Match3Core::LevelLoader::Instance().boosterToolsState.ValueOr(BoosterOf(slot), true);
}

int UIStart::GetPropNum(int slot) const {
  return ItemManager::Instance().GetItemCount(BoosterOf(slot));
}

int UIStart::GetPropPrice(int slot) const {
  return ItemManager::Instance().GetItemPrice(BoosterOf(slot));
}

bool UIStart::PropIsInfinite(int slot) const {
  return ItemManager::Instance().IsInfinite(BoosterOf(slot));
}

void UIStart::UseProp(int slot) {
  BoosterSlot& item = propList_.at(static_cast<std::size_t>(slot));
  if (GetPropLock(slot)) return OnClickUnlockProp(slot);
  ItemManager& items = ItemManager::Instance();
  auto& selection = Match3Core::LevelLoader::Instance().usePropDic;
  if (GetPropNum(slot) < 1) {
    // With none owned, a press tries to pay in diamonds and, if that succeeds, selects the booster
    // at once. A failed payment leaves both the slot's state and the selection as they were.
    if (items.CheckAndCostDiamond(BoosterOf(slot), ItemChangeReason::None)) {
      PlaySound("sound_get_item");
      item.SetCount(GetPropNum(slot));
      item.SetState(UIPropState::OnFocus);
      SelectProp(slot);
    }
  } else {
    // The new face is worked out from the selection before SelectProp flips it. Swapping the two
    // would show a chosen booster as unchosen and the reverse.
    item.SetState(selection[slot] < 1 ? UIPropState::OnFocus : UIPropState::AlreadyHave);
    if (item.State() == UIPropState::AlreadyHave) item.SetCount(GetPropNum(slot));
    SelectProp(slot);
  }
  if (PropIsInfinite(slot)) item.SetInfinite();
}

// Works as a toggle: slot 0 goes from 0 pieces to 2 and back to 0, slot 2 from 0 to 1 and back.
void UIStart::SelectProp(int slot) {
  int& pieces = Match3Core::LevelLoader::Instance().usePropDic[slot];
  pieces = pieces > 0 ? 0 : kStartPieces.at(static_cast<std::size_t>(slot));
}

void UIStart::OnClickUnlockProp(int slot) {
  for (int other = 0; other < static_cast<int>(propList_.size()); ++other) {
    // Only one bubble stays open at a time. The pressed slot is left out, because ToggleUnlockInfo
    // must still find its own bubble open in order to close it.
    if (other != slot) propList_[static_cast<std::size_t>(other)].ResetInfoBtn();
  }
  propList_.at(static_cast<std::size_t>(slot)).ToggleUnlockInfo(kBoosterUnlockDict.at(static_cast<std::size_t>(slot)));
}

void UIStart::StartLevel() {
  // A second press, or a video's reward after a press, must not start and spend twice.
  if (isStarted_ || !isLevelLoaded_) return;
  // Checked before isStarted_ is set, so a refusal for lack of hearts does not use up the one
  // start.
  if (!HeartManager::Instance().CheckHeartEnough()) return Close();
  isStarted_ = true;
  EliminateManager& levels = EliminateManager::Instance();
  DataTrackManager::Instance().SetULevelAndUModel(SceneType::LevelScene);
  // Starting level 12 stores 11 as the last level, from which OnCloseBtnClick works out 12 again.
  levels.SetLastLevel(levels.Prepare2Level() - 1);
  Bus::Publish(ConstDefine::Event_OnStartEnterLevel, levels.Prepare2Level());
  GameDriver::Instance().Go2EliminateScene();
  // Boosters are spent only here, after a repeated start, an unloaded level and missing hearts
  // have all been turned away.
  SpendBoosters();
}

void UIStart::LevelEndHandle(bool isVictory) {
  SetPlayText(isVictory ? "Play" : "Replay");
  ShowLevelGift();
  if (isVictory) return WhitenBackground();
  // With infinite hearts a defeat plays no lost-heart effect.
  if (HeartManager::Instance().State() != HeartState::Infinite) {
    EffectManager::Instance().Play2DEffect("effect_life-1", heartChangeEffectNode_, UILayer::Popup, kLostHeartOrder, 1);
  }
}

void UIStart::ShowLevelGift() {
  const Ref<Node> button = FindDeep("levelGiftBtn");
  SetShown(button, true);
  // The widget is created once and kept; a later call only shows its button again.
  if (!levelGiftWidget_)
    levelGiftWidget_ = RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "LevelGiftWidget", button);
}

void UIStart::SetPlayText(std::string_view text) {
  // Both labels are set because which of the two play buttons is visible depends on the video
  // offer, and that can change later.
  for (const std::string_view label : {"PlayBtn1Txt", "PlayBtn2Txt"}) {
    if (const auto shown = FindDeep<Text>(label)) shown->SetText(text);
  }
}

bool UIStart::CheckAdShow() const {
  return SDKBridge::Instance().HasVideoAD(m_page) && EliminateManager::Instance().Prepare2Level() >= kFirstVideoLevel;
}

// With an offer, the reward button and playBtn2_ show together; without one, playBtn1_ stands
// alone; with no level loaded, none of them shows. Each call that finds an offer also tracks an
// impression, so an extra call adds to that count.
void UIStart::UpdateRewardBtn() {
  const bool offers = isLevelLoaded_ && CheckAdShow();
  if (offers) AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_match_select_imp);
  SetShown(rewardBtn_, offers);
  SetShown(playBtn2_, offers);
  SetShown(playBtn1_, !offers && isLevelLoaded_);
}

void UIStart::OnClickRewardBtn() {
  // Hearts are checked before the video, so that nobody watches one for a level they cannot start.
  // StartLevel checks again when the reward arrives.
  if (!HeartManager::Instance().CheckHeartEnough()) return Close();
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_match_select_click);
  SDKBridge::Instance().ShowVideoAD(m_page);
}

void UIStart::OnCloseBtnClick() {
  EliminateManager& levels = EliminateManager::Instance();
  // Whatever level was prepared for this window is given up for the one after the last: with 11 as
  // the last level, 12 is prepared.
  levels.SetPrepare2Level(levels.LastLevel() + 1);
  if (IsScene(SceneType::LevelScene)) {
    levels.ComeBackPreviousScene();
  } else if (IsScene(SceneType::HallScene)) {
    SpriteManager::Instance().ReleaseAtlas1();
  }
  Close();
  levels.IsShowUIStart = false;
}

void UIStart::Come2Story() {
  // The handlers go first, so that a second press during the change of scene does not ask to go
  // back twice.
  if (const auto button = come2StoryBtn_ ? come2StoryBtn_->Get<Button>() : nullptr) button->clicked.Clear();
  EliminateManager::Instance().ComeBackPreviousScene();
}

bool UIStart::CheckCome2StoryBtn() const {
  return EliminateManager::Instance().OriginType == GoEliminateOriginType::Story && IsScene(SceneType::LevelScene);
}

void UIStart::TryShowCome2StoryBtn() {
  const bool shown = CheckCome2StoryBtn();
  SetShown(come2StoryBtn_, shown);
  bool isLook = false;
  const int diamonds = shown ? StoryModel::StoryManager::Instance().GetCurrentBookOptionMaxCostDiamond(isLook) : 0;
  // Adding 2 before the division rounds up: 10 diamonds give 12 / 3 = 4 tickets, 9 give 11 / 3 =
  // 3, and 0 give 0.
  const int tickets = (diamonds + kDiamondsPerTicket - 1) / kDiamondsPerTicket;
  ItemManager& items = ItemManager::Instance();
  // Blue: the dearest unpaid choice of the story is within the diamonds; yellow: within the tickets, which buy no look.
  const bool isBlue = shown && items.GetItemCount(Item::Diamond) >= diamonds;
  // Blue takes precedence when both would do, so at most one dot is lit.
  const bool isYellow = shown && !isBlue && !isLook && items.GetItemCount(Item::Ticket) >= tickets;
  SetShown(FindDeep("DotBlueObj"), isBlue);
  SetShown(FindDeep("DotYellowObj"), isYellow);
}

}  // namespace Zorvik::UI
