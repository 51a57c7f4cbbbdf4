/*
 * Decides what follows when a count changes: other recorders, daily tasks, achievements, sounds,
 * booster prices and the level state. MakeTable fills an array of plain function pointers at
 * compile time, indexed by the number of the type, and Of hands out the entry that a recorder then
 * calls with its old and new count. A reaction can record other types, whose own reactions run
 * inside it, so one hammer use spreads over several counts. Such a chain must not lead back to a
 * type still in progress, because that recorder stores its new count last and would overwrite the
 * inner change.
 */
#include "progress/recorders/RecorderReactions.h"

#include <array>

#include <fmt/format.h>

#include "bridge/tracking/EliminateDataTrack.h"
#include "core/audio/AudioManager.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Log.h"
#include "level/EliminateManager.h"
#include "level/hud/UILevelPanel.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/recorders/RecorderManager.h"
#include "progress/tasks/DailyTaskManager.h"

namespace Zorvik::RecorderReactions {
namespace {

using R = RecorderType;
using A = AchievementTarget;
using T = TaskTarget;

void Record(R type, int amount) {
  // Passes false, so a chain of derived counts does not trigger a file write for each link.
  RecorderManager::Instance().Record(type, amount, false);
}

void Zero(R type) {
  RecorderManager::Instance().ResetRecorder(type);
}

// Level targets wait in the level buffer; the others reach their task at once.
void TaskInLevel(T target, int amount) {
  DailyTaskManager::Instance().AddTaskTarget(target, amount, false);
}

void TaskAtOnce(T target, int amount) {
  DailyTaskManager::Instance().AddTaskTarget(target, amount, true);
}

void Achieve(A target, int amount) {
  AchievementManager::Instance().AddNum(target, amount);
}

void AchieveSet(A target, int value) {
  AchievementManager::Instance().SetNum(target, value);
}

// The level that introduces a booster: a use there does not count for its achievement.
bool IsUnlockLevel(Item booster) {
  return EliminateManager::Instance().Prepare2Level() == UILevelPanel::GetPropUnlockDict(booster);
}

// The streaks that a level's result moves, and the two achievements that follow them.
void DropBoosterPrices() {
  Log::Info("连续三场失败且未使用过道具，道具价格 -1");
  for (const Item booster :
       {Item::Hammer, Item::Cross, Item::Glove, Item::LineBooster, Item::BombBooster, Item::SameBooster}) {
    ItemManager::Instance().DecreaseItemPrice(booster, 1);
  }
}

void PlayComboSound(int count) {
  // Steps run from 1 to kComboSoundCount and then start over: a count equal to kComboSoundCount
  // leaves 0 and takes the last sound, the next count takes sound 1. A negative count leaves a
  // negative remainder or 0.
  int step = count % kComboSoundCount;
  if (step < 0) return;
  if (step == 0) step = kComboSoundCount;
  // Name and type come from the same step: step 3 gives the name ending in 3 and the type two
  // after match_1. The combo audio types must therefore stay consecutive.
  const auto type = static_cast<AudioType>(ToInt(AudioType::sound_match_combo_match_1) + step - 1);
  AudioManager::Instance().PlayAudio(fmt::format("sound_match_combo_match_{}", step), type, false, false, 1.0f);
}

void MakeTool(T target, int d) {
  TaskInLevel(target, d);
  Record(R::Make_tools, d);
}

void UseMagic(R total, A achievement, Item booster, int d) {
  Record(R::Use_magics, d);
  Record(total, d);
  // The introducing level holds back just the booster's own achievement. Use_puzzle_boosters still
  // advances there, because it hangs on the Use_magics reaction triggered above.
  if (!IsUnlockLevel(booster)) Achieve(achievement, d);
}

void UseBooster(R total, A achievement, int d) {
  // One bomb booster adds 1 to Use_boosters, whose reaction feeds the overall total, the task and
  // Use_preselect_boosters; the lines below then serve the bomb's own total and achievement.
  Record(R::Use_boosters, d);
  Record(total, d);
  Achieve(achievement, d);
}

template <R Total>
void FeedTotal(int old, int now) {
  // Feeds the growth, not the new count, so the total survives resets of its source: 4 to 6 adds
  // 2, and after a silent zeroing 0 to 1 adds 1.
  Record(Total, now - old);
}

template <R Total, T Target>
void Collect(int old, int now) {
  Record(Total, now - old);
  // The total takes the difference while the task takes 1 per change. Both agree for the single
  // cells that CellBeCollect records.
  TaskInLevel(Target, 1);
}

template <T Target>
void TaskOnceAtOnce(int, int) {
  TaskAtOnce(Target, 1);
}

template <T Target>
void TaskOnceInLevel(int, int) {
  TaskInLevel(Target, 1);
}

template <A Target>
void AchievementFollows(int, int now) {
  // Hands over the whole count instead of the difference, so the achievement is set to the
  // recorder's value and does not add it up separately.
  AchieveSet(Target, now);
}

// Must be greater than the number of each type given a reaction below; a larger index would stop
// the compile-time build of the table. A type at 85 or above would get no reaction from Of.
constexpr int kRecorderCount = 85;

constexpr std::array<Recorder::Reaction, kRecorderCount> MakeTable() {
  // Entries start as null, and a type not assigned below keeps that; the recorder tests for null
  // before it calls.
  std::array<Recorder::Reaction, kRecorderCount> table{};
  const auto at = [&](R type) -> Recorder::Reaction& { return table[static_cast<std::size_t>(ToInt(type))]; };

  at(R::Match_normal) = [](int old, int now) {
    // Runs on each change that ends above the threshold, not just on the first. The line below
    // leads on to the combo sound through the reaction of Match_normal_total.
    if (now > kMatchesBeforeSmile) EliminateManager::Instance().PlayRoleAnim("idle_smile", true, true);
    Record(R::Match_normal_total, now - old);
  };
  at(R::Make_line) = [](int old, int now) { MakeTool(T::MakeFireworks, now - old); };
  at(R::Make_butterfly) = [](int old, int now) { MakeTool(T::MakeRockets, now - old); };
  at(R::Make_bomb) = [](int old, int now) { MakeTool(T::MakeBombs, now - old); };
  at(R::Make_same) = [](int old, int now) { MakeTool(T::MakeRainbows, now - old); };
  at(R::Use_magics) = [](int old, int now) {
    Record(R::Use_magics_total, now - old);
    TaskInLevel(T::UseMagics, now - old);
    Achieve(A::Use_puzzle_boosters, now - old);
  };
  at(R::Use_magic_hand) = [](int old, int now) {
    UseMagic(R::Use_magic_hand_total, A::Use_gloves, Item::Glove, now - old);
  };
  at(R::Use_magic_hammer) = [](int old, int now) {
    UseMagic(R::Use_magic_hammer_total, A::Use_hammers, Item::Hammer, now - old);
  };
  at(R::Use_magic_brush) = [](int old, int now) {
    UseMagic(R::Use_magic_brush_total, A::Use_brushes, Item::Cross, now - old);
  };
  at(R::Collect_0) = Collect<R::Collect_0_total, T::CollectColor0>;
  at(R::Collect_1) = Collect<R::Collect_1_total, T::CollectColor1>;
  at(R::Collect_2) = Collect<R::Collect_2_total, T::CollectColor2>;
  at(R::Collect_3) = Collect<R::Collect_3_total, T::CollectColor3>;
  at(R::Collect_4) = Collect<R::Collect_4_total, T::CollectColor4>;
  at(R::Collect_5) = FeedTotal<R::Collect_5_total>;
  at(R::Use_boosters) = [](int old, int now) {
    Record(R::Use_boosters_total, now - old);
    TaskInLevel(T::UseBoosters, now - old);
    Achieve(A::Use_preselect_boosters, now - old);
  };
  at(R::Use_booster_line) = [](int old, int now) {
    UseBooster(R::Use_booster_line_total, A::Use_rocket_boosters, now - old);
  };
  at(R::Use_booster_bomb) = [](int old, int now) {
    UseBooster(R::Use_booster_bomb_total, A::Use_bomb_boosters, now - old);
  };
  at(R::Use_booster_same) = [](int old, int now) {
    UseBooster(R::Use_booster_same_total, A::Use_disco_ball_boosters, now - old);
  };
  // SetLevelState runs before the new total is stored, so code that reads Success_count_total
  // during this call still gets the number without this win. The same holds for the failures
  // below.
  at(R::Success_count_total) = [](int, int) { EliminateManager::Instance().SetLevelState(true); };
  at(R::Fail_count_total) = [](int, int) { EliminateManager::Instance().SetLevelState(false); };
  at(R::Fail_no_use_tools_continuous) = [](int, int now) {
    // Prices drop again at each further multiple of the limit in one streak. A count of 0 would
    // pass this test too, so the streak has to be ended with ResetRecorder, which runs no
    // reaction, and not by setting it to 0.
    if (now % kFailsBeforePriceDrop == 0) DropBoosterPrices();
  };
  at(R::Choose_premium_hairstyles) = TaskOnceAtOnce<T::ChoosePremiumHairstyles>;
  at(R::Choose_premium_outfits) = TaskOnceAtOnce<T::ChoosePremiumOutfits>;
  at(R::Choose_choices) = TaskOnceAtOnce<T::ChooseChoices>;
  at(R::Choose_premium_choices) = TaskOnceAtOnce<T::ChoosePremiumChoices>;
  at(R::Complete_chapter) = [](int, int) {
    TaskAtOnce(T::ReadChapter, 1);
    Achieve(A::Finish_chapters, 1);
  };
  at(R::Read_new_chapter) = TaskOnceAtOnce<T::ReadNewChapter>;
  at(R::Match_rockets_with_bombs) = TaskOnceInLevel<T::MatchRocketsWithBombs>;
  at(R::Match_fireworks_with_rockets) = TaskOnceInLevel<T::MatchFireworksWithRockets>;
  at(R::Match_fireworks_with_bombs) = TaskOnceInLevel<T::MatchFireworksWithBombs>;
  at(R::Collect_gold_medals) = TaskOnceInLevel<T::CollectGoldMedals>;
  at(R::Earn_tickets) = [](int old, int now) {
    // A falling count is ignored here, so lowering the recorder does not take progress from the
    // task.
    if (now > old) TaskInLevel(T::EarnTickets, now - old);
  };
  at(R::Collect_moves) = [](int old, int now) {
    Record(R::Collect_moves_total, now - old);
    TaskInLevel(T::CollectMoves, now - old);
  };
  at(R::Watch_ads_total) = TaskOnceAtOnce<T::WatchAds>;
  at(R::Use_gems_total) = [](int old, int now) { TaskAtOnce(T::UseGems, now - old); };
  at(R::Use_tickets_total) = [](int old, int now) { TaskAtOnce(T::UseTickets, now - old); };
  at(R::Use_add_5_step) = [](int old, int now) {
    Record(R::Use_add_5_step_total, now - old);
    // Converts uses to moves: one use adds 5 to Add_moves, whose reaction passes the same 5 to
    // Add_moves_total and the Add_extra_moves achievement.
    Record(R::Add_moves, 5 * (now - old));
    Zero(R::No_use_add_5_step_continuous);
  };
  at(R::Use_add_2_step) = [](int old, int now) {
    Record(R::Use_add_2_step_total, now - old);
    // One use adds 2 moves by the same path, but the streak without the 5-step offer is left
    // alone.
    Record(R::Add_moves, 2 * (now - old));
  };
  at(R::Make_tools) = [](int old, int now) {
    Record(R::Make_tools_total, now - old);
    // Any change of Make_tools ends the run of steps without a tool. Tools reach this point
    // through MakeTool, which has already served the task of their kind.
    Zero(R::No_make_tools_step_continuous);
    EliminateDataTrack::Instance().CommonData.u_score += now - old;
  };
  at(R::Match_normal_total) = [](int, int now) { PlayComboSound(now); };
  at(R::Add_moves) = [](int old, int now) {
    Record(R::Add_moves_total, now - old);
    Achieve(A::Add_extra_moves, now - old);
  };
  at(R::Read_story_total) = [](int, int) { Achieve(A::Play_stories, 1); };
  at(R::Finish_stories_total) = [](int, int) { Achieve(A::Finish_stories, 1); };
  at(R::Own_outfits_total) = AchievementFollows<A::Own_outfits>;
  at(R::Own_hairstyles_total) = AchievementFollows<A::Own_hairstyles>;
  at(R::Play_special_plots_total) = AchievementFollows<A::Play_special_plots>;
  for (const R kind : {R::DailyTask_story_completed_total, R::DailyTask_elimate_completed_total,
                       R::DailyTask_tool_completed_total, R::DailyTask_pay_completed_total}) {
    // Four kinds of completed task share one total: 2 story tasks and 1 tool task bring it to 3.
    at(kind) = FeedTotal<R::DailyTask_completed_total>;
  }
  return table;
}

// Evaluated by the compiler, which works because the entries are captureless lambdas or functions;
// a lambda with captures would not convert to a Reaction.
constexpr auto kTable = MakeTable();

}  // namespace

Recorder::Reaction Of(RecorderType type) {
  const int index = ToInt(type);
  // Number 0 is None, which has no recorder; the bounds also keep the cast below from reading
  // outside the table.
  if (index <= 0 || index >= kRecorderCount) return nullptr;
  return kTable[static_cast<std::size_t>(index)];
}

}  // namespace Zorvik::RecorderReactions
