/*
 * Ties the level's life cycle to the event bus and to the managers around it. Init makes the
 * standing subscriptions, OnGameStart clears what the previous level left and listens for the end
 * of each fall under level_, and each completed fall then runs OnTurnEnd. Victory pays the reward,
 * and the level's end takes back the infinite boosters. The board lock, click lock, routines and
 * ad reward are small switches used along the way.
 */
#include "bridge/ads/AdManager.h"
#include "bridge/tracking/EliminateDataTrack.h"
#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/input/EventSystem.h"
#include "level/EliminateManager.h"
#include "match3/board/CameraManager.h"
#include "match3/board/Managers.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/turn/StepManager.h"
#include "progress/recorders/RecorderManager.h"
#include "progress/tasks/DailyTaskManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using UI::UIMsgType;

constexpr std::string_view kPanel = "UILevelPanel";
/// The in-level boosters by slot.
constexpr std::array kBoosterDict = {Item::Hammer, Item::Cross, Item::Glove};
constexpr int kPreLevelSlots = 3;
constexpr int kThinkingMoves = 4;
constexpr int kFirstLevel = 1;

}  // namespace

void EliminateManager::Init() {
  // Each standing subscription is made once, however often this runs.
  if (!stepChangeEvent_.IsActive()) {
    stepChangeEvent_ = Bus::Subscribe(*this, ConstDefine::Event_ChangeStep, [this](int left) { OnChangeStep(left); });
  }
  if (!levelVictoryEvent_.IsActive()) {
    levelVictoryEvent_ = Bus::Subscribe(*this, ConstDefine::Event_LevelVictory, [this](int) { GrantLevelReward(); });
  }
  if (!levelEndEvent_.IsActive()) {
    levelEndEvent_ = Bus::Subscribe(*this, ConstDefine::Event_LevelEnd, [this](int) { LevelEndHandle(); });
  }
  StartRoleAnimTimer();
}

// Ends the level's own subscription first and then the three standing ones. The IsActive tests in
// Init let them be made anew afterwards.
void EliminateManager::Dispose() {
  level_.Reset();
  for (Subscription* event : {&stepChangeEvent_, &levelVictoryEvent_, &levelEndEvent_}) event->Dispose();
}

void EliminateManager::OnGameStart() {
  // Drops the previous level's subscription before the next line adds one; otherwise a single fall
  // could end the turn twice.
  level_.Reset();
  Bus::Subscribe(level_, ConstDefine::Event_OnAllFallDownComplete, [this](int) { OnTurnEnd(); });
  Managers::DisposeAction().Add(level_, [this] { level_.Reset(); });

  // Covers all three boosters rather than infiniteMagicProp_, so one made infinite earlier does
  // not stay so even if the list no longer names it.
  for (const Item booster : kBoosterDict) ItemManager::Instance().SetItemInfinite(booster, false);
  infiniteMagicProp_.clear();
  routines_.Reset();
  needProceedGuide_ = true;
  // A shop left open under a closed level must not refuse the next level's input.
  IsShowShopView = false;

  SetCameraState(CameraManager::MainCamera(), EliminateCameraState::Default);
  // With no times remembered, the first request for each sound in the new level is not held back.
  audioPlayTimeDict_.clear();
  // The in-level boosters are judged by prepare2Level_, so the level must have been prepared
  // before the game starts.
  Try2AddPropUnlockPresent();
  DailyTaskManager::Instance().ResetTaskCollection();
}

void EliminateManager::SetLockBoard(bool isLocked) {
  lockBoard_ = isLocked;
  // Only locking touches the fall manager; unlocking clears the flag and leaves falling as it is.
  if (isLocked && Managers::fallManager) Managers::fallManager->SetFallable(false);
}

void EliminateManager::SetClickLock(bool toLock) {
  // The lock is passed on inverted and is not counted here: one unlock undoes several locks.
  EventSystem::SetEnabled(!toLock);
}

RoutineHandle EliminateManager::StartRoutine(Routine routine) {
  // Routines started here belong to routines_, so StopAllRoutine and the next OnGameStart reach
  // them together.
  return Engine::StartRoutine(routines_, std::move(routine));
}

void EliminateManager::StopAllRoutine() {
  StopRoutines(routines_);
}

bool EliminateManager::NeedProceedGuide() const {
  // The flag alone is not enough: a level without help data has no guide to run.
  return needProceedGuide_ && !Match3Core::LevelLoader::Instance().HelpData.empty();
}

void EliminateManager::SetMagicPropInfinite(int slot) {
  SetMagicPropInfinite(std::vector{slot});
}

// The new list replaces the old one. Slots {0, 3} make the hammer infinite and log an error for 3,
// since a bad slot is skipped without stopping the rest. The panel is refreshed once, after the
// last slot.
void EliminateManager::SetMagicPropInfinite(const std::vector<int>& slots) {
  infiniteMagicProp_.clear();
  for (const int slot : slots) {
    if (slot < 0 || slot >= static_cast<int>(kBoosterDict.size())) {
      Log::Error("SetMagicPropInfinite: no booster in slot {}", slot);
      continue;
    }
    const Item booster = kBoosterDict[static_cast<std::size_t>(slot)];
    infiniteMagicProp_.push_back(booster);
    ItemManager::Instance().SetItemInfinite(booster, true);
  }
  UIManager::Instance().SendWndMsg(kPanel, UIMsgType::LevelPanel_RefreshProp);
}

void EliminateManager::ResetBoosterAdRewardProp() {
  BoosterAdRewardPropDict = {{0, 0}, {1, 0}, {2, 0}};
}

void EliminateManager::SendBoosterAdRewardProp() {
  // Zeroing all slots first leaves exactly one slot with a count of 1 after the draw.
  ResetBoosterAdRewardProp();
  const int slot = Random::Range(0, kPreLevelSlots);
  ++BoosterAdRewardPropDict[slot];
  EliminateDataTrack& track = EliminateDataTrack::Instance();
  // The slot number itself, not an Item value, is handed over for tracking.
  const DataTrackPropType kind = EliminateDataTrack::ItemId2DataTrackPropType(slot, true);
  track.CommonData.AddUsedProp(kind);
  track.PropsUseData.AddUseProp(kind);
  track.TrackEvent(DataTrackEventType::props_use);
}

void EliminateManager::HideAdGift() {
  UIManager::Instance().SendWndMsg(kPanel, UIMsgType::LevelPanel_HideAdGift);
}

void EliminateManager::OnTurnEnd() {
  // PlayCombo reads the same three recorders that the loop below resets, so it has to come first.
  // The reset makes the next turn count from the start.
  PlayCombo();
  RecorderManager& recorders = RecorderManager::Instance();
  for (const RecorderType type :
       {RecorderType::Match_normal, RecorderType::Activate_tools, RecorderType::Eliminate_except_tools}) {
    recorders.ResetRecorder(type);
  }
  AdManager::Instance().CheckIsCanGenerateAdGift(false, true);
  if (CheckAutoPlayRoleThinkAnim()) StartRoleThinkAnimAutoPlayTimer();
  RepairPieces();
}

std::vector<RewardObject> EliminateManager::LevelReward(int level) {
  std::vector<RewardObject> rewards;
  EliminateLevelData row;
  // A level with a config row earns a ticket, plus the fixed reward of its gift if that gift
  // exists. The first level has a reward of its own when it has no row, and other levels without a
  // row earn nothing.
  if (ConfigManager::Instance().TryGetEliminateLevelData(level, row)) {
    rewards.push_back({.id = ToInt(Item::Ticket), .count = 1});
    if (const GiftData* gift = ConfigManager::Instance().giftDataDic.Find(row.giftID)) {
      rewards.push_back({.id = gift->fixRewardId, .count = gift->fixRewardCount});
    }
  } else if (level == kFirstLevel) {
    rewards.push_back({.id = ToInt(Item::Diamond), .count = 1});
    rewards.push_back({.id = ToInt(Item::Ticket), .count = 1});
  }
  return rewards;
}

void EliminateManager::GrantLevelReward() {
  // Reads the prepared level, so that must still be the level just won when the victory event
  // arrives.
  const std::vector<RewardObject> rewards = LevelReward(prepare2Level_);
  // In one write, so that no kill keeps the tickets without the rest.
  if (!rewards.empty()) ItemManager::Instance().AddItemCounts(rewards, ItemChangeReason::ElimateLevelWin);
}

void EliminateManager::LevelEndHandle() {
  AdManager::Instance().CloseAdGift(false);
  for (const Item booster : infiniteMagicProp_) ItemManager::Instance().SetItemInfinite(booster, false);
  // With the list empty, a second level end would switch nothing off.
  infiniteMagicProp_.clear();
  Log::Warning("LevelEndHandle");
}

bool EliminateManager::CheckAutoPlayRoleThinkAnim() const {
  // More than four moves must be left, so the animation may start at five but not at four.
  return Managers::stepManager && Managers::stepManager->LeftSteps() > kThinkingMoves;
}

}  // namespace Zorvik
