/*
 * Tracks each achievement's number, level and state, from the configuration and the saved record
 * to the claim of its reward. A number that reaches the current target makes the achievement
 * claimable, which raises the red dot and, away from the hall, queues a result card. A claim
 * grants the reward, moves to the next level and adds a star. Init must come before the rest, and
 * Dispose saves before it drops the models.
 */
#include "progress/achievements/AchievementManager.h"

#include <algorithm>

#include <fmt/args.h>
#include <fmt/format.h>

#include "core/ConstDefine.h"
#include "core/app/SceneLoader.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "core/timer/Timer.h"
#include "economy/dots/RedSpotManager.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "progress/achievements/AchievementItemResult.h"
#include "progress/tasks/TaskGlobalConfig.h"

namespace Zorvik {
namespace {

AchievementServerData& Record() {
  return DataManager::Instance().GetData<AchievementServerData>();
}

RedSpotItem& RewardDot() {
  return RedSpotManager::Instance().Get(RedSpotKey::Achievement_GetReward);
}

// Pieces that are no number are skipped, not kept as 0: "5|x|20" gives 5 and 20, which moves later
// targets one level down. Parse logs the difference in length.
std::vector<int> ParseList(std::string_view text) {
  std::vector<int> values;
  for (const std::string_view part : Split(text, '|')) {
    if (const auto value = ParseNumber<int>(part)) values.push_back(*value);
  }
  return values;
}

}  // namespace

// Fills a fresh model only, since the reward lists are appended to and not cleared. False means
// the achievement must not be added; a wrong number of targets or rewards is logged and the row is
// kept.
bool AchievementItemModel::Parse(int id) {
  Id = id;
  const AchievementData row = ConfigManager::Instance().GetAchievementData(id);
  mContent = row.content;
  mMaxLevel = row.maxpuzzle;
  if (id == 0 || row.num.empty() || row.maxpuzzle <= 0) {
    Log::Error("achievement {} has no levels or no targets; it is dropped", id);
    return false;
  }
  mNumLst = ParseList(row.num);
  if (static_cast<int>(mNumLst.size()) != mMaxLevel) Log::Error("achievement {} has a wrong number of targets", id);
  const std::vector<std::string_view> rewards = Split(row.reward, '|');
  if (row.reward.find('|') != std::string::npos && static_cast<int>(rewards.size()) != mMaxLevel) {
    Log::Error("achievement {} has {} rewards for {} levels", id, rewards.size(), mMaxLevel);
  }
  // A reward of more pieces is read from its first two.
  for (const std::string_view part : rewards) {
    const auto pieces = Split(part, '#');
    const auto item = pieces.size() >= 2 ? ParseNumber<int>(pieces[0]) : std::nullopt;
    const auto count = pieces.size() >= 2 ? ParseNumber<int>(pieces[1]) : std::nullopt;
    if (pieces.size() != 2 || !item || !count) Log::Error("achievement {} has a wrong reward \"{}\"", id, part);
    // A reward that cannot be read still takes its place as 0, so that the index in both lists
    // stays equal to the level.
    mRewardIdLst.push_back(item.value_or(0));
    mRewardCntLst.push_back(count.value_or(0));
  }
  return !mNumLst.empty();
}

int AchievementItemModel::Num() const {
  if (mNumLst.empty()) return 0;
  // CurLevel equals mMaxLevel once all levels are claimed, one past the last target, so the last
  // one keeps being shown. CurLevel must not be negative; loading clamps it.
  return mNumLst[static_cast<std::size_t>(std::min(CurLevel, static_cast<int>(mNumLst.size()) - 1))];
}

float AchievementItemModel::Progress() const {
  const int num = Num();
  // A target of 0 or less counts as reached, which also avoids a division by zero.
  return num > 0 ? std::clamp(static_cast<float>(CurNum) / static_cast<float>(num), 0.0f, 1.0f) : 1.0f;
}

std::string AchievementItemModel::Content() const {
  // Text without a pair of braces needs no target and skips the formatter. With a target of 20,
  // "Win {} levels" becomes "Win 20 levels".
  if (mContent.find('{') == std::string::npos || mContent.find('}') == std::string::npos) return mContent;
  fmt::dynamic_format_arg_store<fmt::format_context> args;
  args.push_back(Num());
  try {
    // The text comes from configuration, so its braces are checked only at run time; a bad
    // placeholder shows the raw text instead of letting the exception out.
    return fmt::vformat(mContent, args);
  } catch (const fmt::format_error&) {
    return mContent;
  }
}

int AchievementItemModel::CurRewardId() const {
  return CurLevel < static_cast<int>(mRewardIdLst.size()) ? mRewardIdLst[static_cast<std::size_t>(CurLevel)] : 0;
}

int AchievementItemModel::CurRewardCnt() const {
  return CurLevel < static_cast<int>(mRewardCntLst.size()) ? mRewardCntLst[static_cast<std::size_t>(CurLevel)] : 0;
}

bool AchievementManager::CheckValid(AchievementTarget target) {
  return target != AchievementTarget::Use_puzzle_boosters && target != AchievementTarget::Play_stories &&
         target != AchievementTarget::Finish_stories;
}

void AchievementManager::Init() {
  if (!open_ || hasInit_) return;
  hasInit_ = true;
  // This limit must be ready before FinishRewardClaims below, because a finished claim adds a star
  // and AddStar clamps to it.
  maxStarCnt_ = 0;
  for (const auto& [id, row] : ConfigManager::Instance().AchievementDataDict) {
    if (CheckValid(id)) maxStarCnt_ += std::max(row.maxpuzzle, 0);
  }
  LoadServerData();
  resultQueue_.clear();
  // A saved count may already cover its target, and a saved claimable one raises the dot again.
  for (auto& [id, model] : models_) {
    if (model.State == AchievementState::AcceptPrize) {
      RewardDot().AddRedCount(1);
    } else if (model.State == AchievementState::Unfinished && model.CurNum >= model.Num()) {
      EnterAcceptPrize(model);
    }
  }
  // Runs after the loop above, which puts each waiting achievement in the claimable state and
  // counts it in the dot. Finishing a claim needs that state and takes one off the dot again.
  FinishRewardClaims();
  Bus::Subscribe(events_, ConstDefine::Event_ComeBackToHallView, [this] { SaveServerDataImmediate(); });
  Bus::Subscribe(events_, ConstDefine::Event_EnqueueAchievementResult,
                 [this](int id) { EnqueueAchievementResult(id); });
  Log::Info("AchievementManager init done.");
}

void AchievementManager::EnqueueAchievementResult(int id) {
  if (!CheckValid(id)) return;
  if (!models_.contains(id)) return Log::Error("there is no achievement {} to show the result of", id);
  // An achievement waits at most once, so one that is announced again before its card is shown
  // does not get two cards.
  if (std::ranges::find(resultQueue_, id) != resultQueue_.end()) {
    return Log::Warning("the result of achievement {} is waiting already", id);
  }
  resultQueue_.push_back(id);
}

void AchievementManager::LoadServerData() {
  if (!open_) return;
  models_.clear();
  AchievementServerData& record = Record();
  // An empty record means no progress has been stored yet; the models and their record entries are
  // then made together from the configuration.
  if (record.AchievementItemDataDict.empty()) return BuildFirstRun();
  for (const auto& [key, saved] : record.AchievementItemDataDict) {
    const auto id = ParseNumber<int>(key);
    if (!id) {
      Log::Error("the saved achievement \"{}\" is dropped: it is no number", key);
      continue;
    }
    if (!CheckValid(*id)) continue;
    AchievementItemModel model;
    if (!model.Parse(*id)) continue;
    model.State = saved.State;
    // The configuration may have fewer levels than when this was saved: a saved level 5 of what is
    // now 3 becomes 3.
    model.CurLevel = std::clamp(saved.CurLevel, 0, model.mMaxLevel);
    model.CurNum = saved.CurNum;
    models_.Add(*id, std::move(model));
  }
  curStarCnt_ = record.CurStarCnt;
}

void AchievementManager::BuildFirstRun() {
  curStarCnt_ = 0;
  for (const auto& [id, row] : ConfigManager::Instance().AchievementDataDict) {
    if (!CheckValid(id)) continue;
    AchievementItemModel model;
    if (!model.Parse(id)) continue;
    models_.Add(id, std::move(model));
    Record().AchievementItemDataDict.Add(std::to_string(id), {.Id = id});
  }
  SaveServerDataImmediate();
}

void AchievementManager::SaveServerData() {
  if (!open_) return;
  AchievementServerData& record = Record();
  for (const auto& [id, model] : models_) {
    // Only entries that exist are overwritten. Those that loading skipped have no model, so they
    // stay in the record unchanged.
    if (AchievementItemServerData* saved = record.AchievementItemDataDict.Find(std::to_string(id))) {
      *saved = {.Id = id, .State = model.State, .CurLevel = model.CurLevel, .CurNum = model.CurNum};
    }
  }
  record.CurStarCnt = curStarCnt_;
}

void AchievementManager::SaveServerDataImmediate() {
  if (open_) DataManager::Instance().SaveDataByType(ServerDataType::achievement, false);
}

// Adds to the current number and leaves the rest to ChangeNum, so a negative `add` lowers the
// count without taking back a claimable state.
void AchievementManager::AddNum(int id, int add) {
  const AchievementItemModel* model = models_.Find(id);
  if (!model) {
    Log::Error("there is no achievement {}", id);
    return;
  }
  ChangeNum(id, model->CurNum + add);
}

void AchievementManager::AddNum(AchievementTarget target, int add) {
  if (CheckValid(target)) AddNum(ToInt(target), add);
}

void AchievementManager::SetNum(int id, int num) {
  if (!models_.contains(id)) {
    Log::Error("there is no achievement {}", id);
    return;
  }
  ChangeNum(id, num);
}

void AchievementManager::SetNum(AchievementTarget target, int num) {
  if (CheckValid(target)) SetNum(ToInt(target), num);
}

int AchievementManager::GetNum(int id) const {
  if (const AchievementItemModel* model = models_.Find(id)) return model->CurNum;
  Log::Error("there is no achievement {}", id);
  return 0;
}

// The id must have a model, as it is dereferenced untested; AddNum and SetNum check that first.
void AchievementManager::ChangeNum(int id, int num) {
  AchievementItemModel& model = *models_.Find(id);
  const bool changed = model.CurNum != num;
  model.CurNum = num;
  // Only an unfinished achievement can become claimable, so further counting while a reward waits
  // does not raise the dot again. An equal number changes no state but is still saved and
  // announced.
  if (changed && model.State == AchievementState::Unfinished && model.CurNum >= model.Num()) EnterAcceptPrize(model);
  SaveServerDataImmediate();
  Log::Info("achievement {} counts {}", static_cast<AchievementTarget>(id), num);
  Notify(id);
}

// Call this only for an unfinished model, as its callers do; a second call for the same level
// would count it twice in the dot.
void AchievementManager::EnterAcceptPrize(AchievementItemModel& model) {
  model.State = AchievementState::AcceptPrize;
  RewardDot().AddRedCount(1);
  // In the hall the dot is enough; elsewhere the event handler queues the id for a card.
  if (SceneLoader::Instance().CurrentSceneType() == SceneType::HallScene) return;
  Log::Info("achievement {} can be claimed; its card waits for the hall", model.Id);
  Bus::Publish(ConstDefine::Event_EnqueueAchievementResult, model.Id);
}

// The level is part of the name, so each level's claim is told apart. For id 12 at level 1 the
// part after the prefix is "12_1", which FinishRewardClaims splits at the underscore.
std::string AchievementManager::RewardClaim(int id, int level) {
  return fmt::format("{}{}_{}", kRewardClaim, id, level);
}

// The reward goes out with a note of the claim, and the claim is saved after it.
bool AchievementManager::TryGetReward(int id) {
  AchievementItemModel* model = models_.Find(id);
  if (!model) {
    Log::Error("there is no achievement {} to claim", id);
    return false;
  }
  // MarkRewardGot leaves this state, unless the next target is covered too, so a repeated click
  // cannot claim the same level twice.
  if (model->State != AchievementState::AcceptPrize) return false;
  // The note, the reward id and the count all depend on CurLevel, so they must be read before
  // MarkRewardGot raises it.
  ItemManager::Instance().NoteClaim(RewardClaim(id, model->CurLevel));
  ItemManager::Instance().AddItemCount(model->CurRewardId(), model->CurRewardCnt(), ItemChangeReason::AchievementReward,
                                       false, true);
  MarkRewardGot(id, *model);
  return true;
}

void AchievementManager::FinishRewardClaims() {
  const auto read = [this](std::string_view rest) -> std::pair<int, AchievementItemModel*> {
    const auto parts = Split(rest, '_');
    const auto id = parts.size() == 2 ? ParseNumber<int>(parts[0]) : std::nullopt;
    const auto level = parts.size() == 2 ? ParseNumber<int>(parts[1]) : std::nullopt;
    AchievementItemModel* model = id && level ? models_.Find(*id) : nullptr;
    // A note for level 1 matches only while the model still waits at level 1. Once that claim has
    // moved it to level 2, the note asks for nothing more.
    const bool isWaiting = model && model->CurLevel == *level && model->State == AchievementState::AcceptPrize;
    return {id.value_or(0), isWaiting ? model : nullptr};
  };
  ItemManager::Instance().SettleNotes(
      kRewardClaim, [&](std::string_view rest) { return !read(rest).second; },
      [&](std::string_view rest) {
        const auto [id, model] = read(rest);
        // The model is null unless the claim is still waiting, so this callback may run only for
        // notes the first one answered with false.
        MarkRewardGot(id, *model);
      });
}

void AchievementManager::MarkRewardGot(int id, AchievementItemModel& model) {
  const int next = model.CurLevel + 1;
  RedSpotItem& dot = RewardDot();
  const int dotBefore = dot.Count();
  dot.AddRedCount(-1);
  Log::Warning("achievement {} is claimed: its dot {} => {}", id, dotBefore, dot.Count());
  if (next < model.mMaxLevel) {
    // State and level change before AddStar, which saves and notifies, so that a listener already
    // sees the new level.
    model.State = AchievementState::Unfinished;
    model.CurLevel = next;
    AddStar(1);
    // One number can cover several targets. With targets 5, 10 and 20 and a count of 12, claiming
    // the first makes the second claimable at once; claiming that one leaves 20 open.
    if (model.CurNum >= model.Num()) EnterAcceptPrize(model);
  } else {
    model.State = AchievementState::LevelMax;
    model.CurLevel = model.mMaxLevel;
    AddStar(1);
  }
  SaveServerDataImmediate();
  Notify(id);
}

void AchievementManager::AddStar(int add) {
  if (add == 0) return;
  // The total stays between 0 and the sum of all valid achievements' levels, as computed in Init.
  curStarCnt_ = std::clamp(curStarCnt_ + add, 0, maxStarCnt_);
  SaveServerDataImmediate();
  // Id 0 stands for no achievement, since Parse rejects it, so a listener can tell a change of the
  // star total from a change of one row.
  Notify(0);
}

void AchievementManager::AchievementResultHandle(std::function<void()> onComplete) {
  if (resultQueue_.empty()) {
    Log::Info("AchievementResultHandle  empty");
    return;
  }
  constexpr float kFirstDelay = 0.1f;
  After(events_, kFirstDelay, [this, onComplete = std::move(onComplete)] {
    results_.clear();
    // Counted when the delay ends and not when it starts, so cards queued in between belong to
    // this batch.
    resultTotal_ = static_cast<int>(resultQueue_.size());
    resultDone_ = 0;
    resultComplete_ = onComplete;
    PlayNextResult();
  });
}

void AchievementManager::PlayNextResult() {
  if (resultQueue_.empty()) return;
  const int id = resultQueue_.front();
  resultQueue_.pop_front();
  if (const AchievementItemModel* model = models_.Find(id)) {
    auto card = std::make_shared<AchievementItemResult>(*model);
    // Holds the cards while they play; the next batch clears them.
    results_.push_back(card);
    card->ResultHandle([this] {
      if (++resultDone_ >= resultTotal_ && resultComplete_) resultComplete_();
    });
  }
  // Cards start this far apart, so that one has left before the next comes.
  constexpr float kCardHold = 1.5f;
  After(events_, TaskConfig().EnterAnimInterval + kCardHold, [this] { PlayNextResult(); });
}

void AchievementManager::Notify(int id) const {
  if (listener_) listener_(id);
}

void AchievementManager::Dispose() {
  if (!open_) return;
  hasInit_ = false;
  listener_ = nullptr;
  // Saving comes before the models are cleared, while their last numbers are still there. The
  // subscriptions and delays registered on `events_` capture `this` and are dropped next.
  SaveServerDataImmediate();
  events_.Reset();
  models_.clear();
}

}  // namespace Zorvik
