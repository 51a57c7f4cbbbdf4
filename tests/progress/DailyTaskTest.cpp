/*
 * Runs the daily tasks through the real game: a day's draw, the counting of progress in the hall
 * and on the board, the claim, the gift boxes, the change of day and a restart. Tests that need a
 * set clock, seed or gift table prepare it before OpenTasks, which supplies the task table and
 * opens the module. Progress made on the board gathers in a buffer and reaches AlreadyCount when
 * Event_LevelVictory is published, while chapters count at once. The tests share the game's
 * singletons, so the order of Run, Record and Publish within a test is part of what it checks.
 */
#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/config/ItemRecords.h"
#include "core/timer/TimerManager.h"
#include "core/util/GlobalFunction.h"
#include "economy/dots/RedSpotManager.h"
#include "economy/items/ItemManager.h"
#include "engine/json/Json.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "progress/ProgressTest.h"
#include "progress/tasks/TaskView.h"
#include "support/engine/LogCapture.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using T = TaskTarget;
using R = RecorderType;

constexpr std::int64_t kTicksPerSecond = DailyTaskManager::kTicksPerSecond;

std::int64_t TicksAt(const Engine::DateTime& time) {
  return Engine::Clock::FromUtc(time);
}

class DailyTaskTest : public ProgressTest {
protected:
  // Records the drops one by one, as separate pieces, so a cap or a level state is met piece by
  // piece. Collect_2 is the recorder that feeds the CollectColor2 target.
  void CollectDrops(int count) {
    for (int i = 0; i < count; ++i) Recorders().Record(R::Collect_2, 1, false);
  }
  static void Publish(Topic<int> topic) { Bus::Publish(topic, 0); }
  static int Dot(RedSpotKey key) { return RedSpotManager::Instance().Get(key).Count(); }
};

// A task day runs from 05:00 UTC to 05:00 UTC: at 04:59:59 the running day still ends at 5 the
// same morning, and one second later the end lies a whole day ahead. The cases also cross a leap
// day and the end of a year. They must stay in rising order, because the clock is moved forward
// from one to the next.
TEST_F(DailyTaskTest, TheDayTurnsAtFiveInTheMorningUtc) {
  options.clock = Engine::Clock::FromUtc({2024, 2, 28, 4, 50});
  OpenTasks();
  struct Case {
    Engine::DateTime now;
    Engine::DateTime validUntil;
  };
  const Case cases[] = {
      {{2024, 2, 28, 4, 59, 59}, {2024, 2, 28, 5}},
      {{2024, 2, 28, 5, 0, 0}, {2024, 2, 29, 5}},
      {{2024, 12, 31, 6, 0, 0}, {2025, 1, 1, 5}},
  };
  for (const Case& each : cases) {
    // Ticks are rounded up to whole seconds, so the skip never falls short of the wanted time, and
    // the rounding adds less than one second. That keeps the first case before 05:00:00 and puts
    // the second at or after it. From 04:59:59 to 05:00:00 the skip is at most 1; rounding down
    // could make it 0 and leave the old day running.
    const std::int64_t skip =
        (TicksAt(each.now) - TimerManager::GetCurrentTime() + kTicksPerSecond - 1) / kTicksPerSecond;
    if (skip > 0) Run(fmt::format("skip-clock {}", skip));
    EXPECT_EQ(DailyTaskManager::GetTaskVaildTime(TaskType::Day), TicksAt(each.validUntil)) << each.now.ToText();
  }
  // 3725 is 1 * 3600 + 2 * 60 + 5, and each part is padded to two digits. 86399 is the last value
  // before a full day.
  EXPECT_EQ(TaskView::RemainTime2Str(3725), "01:02:05");
  EXPECT_EQ(TaskView::RemainTime2Str(86399), "23:59:59");
  EXPECT_EQ(TaskView::RemainTime2Str(59), "00:00:59");
}

// At 23:30 on 29 February the day's end already falls on the next date, 1 March at 5, and the log
// writes it without padding.
TEST_F(DailyTaskTest, TheLogTellsTheDayAndEachTaskAsItIsSaved) {
  options.clock = Engine::Clock::FromUtc({2024, 2, 29, 23, 30, 15});
  OpenTasks();
  const Engine::DateTime now = DailyTaskManager::GetCurDateTime();
  EXPECT_EQ((std::array{now.year, now.month, now.day, now.hour}), (std::array{2024, 2, 29, 23}));
  Engine::LogCapture log;
  Tasks().DebugForTest();
  std::vector<std::string> expected;
  for (const auto& [key, handler] : Tasks().DailyTaskDict()) {
    const DailyTask& task = *handler->Data();
    // Each task gives two log entries: the heading, then one entry that itself holds a line break.
    expected.emplace_back("//--------------------  任务信息：--------------------//");
    expected.push_back(fmt::format(
        "表Id:{} -- 任务类型:{} -- 是否完成:否 -- 是否领取奖励:否\n任务有效期:2024-3-1-5:0:0", task.Id, task.Genre));
    // A task and the record it saves to must describe themselves in the same words, so a field
    // lost in Save shows up here if the text mentions it.
    DailyTaskData record;
    task.Save(record);
    EXPECT_EQ(record.ToString(), task.ToString());
  }
  // The whole capture is compared, so the log must follow the order of DailyTaskDict and nothing
  // else may be logged after the capture starts.
  EXPECT_EQ(log.Take(), expected);
}

// The clock goes from 06:00 back to 04:00 on the same date. The tasks drawn at 6 end at 05:00 on
// the 29th, so about 25 hours remain, more than a day can normally show. An end worked out afresh
// from the new time would be one hour away and fail the last check.
TEST_F(DailyTaskTest, AClockSetBackKeepsTheDaysTasksAndCountsDownToTheirRealEnd) {
  options.clock = Engine::Clock::FromUtc({2024, 2, 28, 6});
  OpenTasks();
  const auto keys = [] {
    std::set<std::string> drawn;
    for (const auto& [key, handler] : Tasks().DailyTaskDict()) drawn.insert(key);
    return drawn;
  };
  const std::set<std::string> drawn = keys();
  ASSERT_EQ(drawn.size(), 3u);
  // Back to before the morning's turn: the tasks drawn after it stay until the next one.
  Run("set-clock -7200\nwait 1.1");
  EXPECT_EQ(keys(), drawn);
  EXPECT_GT(DailyTaskManager::GetVaildRemainTime(TaskType::Day), 24 * 3600 * kTicksPerSecond);
}

// Uses the table the game ships instead of the fixed one, and looks at six days in a row, since a
// single draw could meet the rule by luck.
TEST_F(DailyTaskTest, EachDayDrawsTwoStoryTasksAndOneOtherWithDifferentTargets) {
  OpenTasks(Engine::Resources::ReadText("Json/task").value());
  for (int day = 0; day < 6; ++day) {
    ASSERT_EQ(Tasks().DailyTaskDict().size(), 3u) << "day " << day;
    std::set<T> targets;
    int stories = 0;
    for (const auto& [key, handler] : Tasks().DailyTaskDict()) {
      targets.insert(handler->Data()->TargetType());
      stories += handler->Data()->Genre == TaskGenre::Story;
      EXPECT_NE(handler->Data()->Genre, TaskGenre::Tool);
    }
    // Three distinct targets among three tasks means that no two tasks of the day count the same
    // thing.
    EXPECT_EQ(targets.size(), 3u);
    EXPECT_EQ(stories, 2);
    // Exactly one day passes, so one turn at 05:00 is crossed, and the wait gives the game time to
    // notice it and draw again.
    Run("skip-clock 86400\nwait 1.1");
  }
}

// Two finished but unclaimed tasks are worth 10 and 5 diamonds. The change of day pays them
// itself, counts them as claimed and opens the reward window. The old tasks stay in the dictionary
// while that window is open, which is why TaskOf can still find them with HasGottenPrize set.
TEST_F(DailyTaskTest, UnclaimedTasksArePaidAtTheChangeOfDayBeforeTheNextDraw) {
  OpenTasks();
  Tasks().AddTaskTarget(T::ReadChapter, 1, true);
  Tasks().AddTaskTarget(T::ReadNewChapter, 2, true);
  EXPECT_EQ(Dot(RedSpotKey::DailyTask_GetGift), 2);
  const int diamonds = ItemManager::Instance().GetItemCount(Item::Diamond);

  Run("skip-clock 61200\nwait 1.1");
  EXPECT_TRUE(UIManager::Instance().IsShowWindow("RewardView"));
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Diamond), diamonds + 15) << "both rewards, once";
  EXPECT_TRUE(TaskOf(T::ReadChapter).HasGottenPrize);
  EXPECT_TRUE(TaskOf(T::ReadNewChapter).HasGottenPrize);
  EXPECT_EQ(Tasks().GiftProgressCnt(), 2);
  EXPECT_EQ(Recorders().GetCount(R::DailyTask_story_completed_total), 2);
  EXPECT_EQ(Recorders().GetCount(R::DailyTask_completed_total), 2);

  // The new day comes once the reward window has closed.
  Run("wait 3\ntap-at 540 960\nuntil closed RewardView");
  ASSERT_EQ(Tasks().DailyTaskDict().size(), 3u);
  for (const auto& [key, handler] : Tasks().DailyTaskDict()) {
    EXPECT_FALSE(handler->Data()->HasGottenPrize);
    EXPECT_EQ(handler->Data()->AlreadyCount, 0);
  }
  // Gift box progress belongs to the box and not to the day, so it outlives the draw, while the
  // red dot goes out because the new tasks have nothing to claim.
  EXPECT_EQ(Tasks().GiftProgressCnt(), 2);
  EXPECT_EQ(Dot(RedSpotKey::DailyTask_GetGift), 0);
}

TEST_F(DailyTaskTest, ALevelCountsOnlyWhenItIsWonAndTheHallShowsWhatItBrought) {
  OpenTasks();
  Run("board 1");
  Tasks().ResetTaskCollection();
  CollectDrops(12);
  // The task needs 10, so the buffer stops there and the last two of the twelve drops are not
  // kept.
  EXPECT_EQ(Tasks().BufferedAmount(T::CollectColor2), 10);
  // Quitting drops the level's buffer without adding it to the task.
  Publish(ConstDefine::Event_LevelQuit);
  EXPECT_EQ(TaskOf(T::CollectColor2).AlreadyCount, 0);
  EXPECT_FALSE(Tasks().BufferedAmount(T::CollectColor2));

  Run("board 1");
  Tasks().ResetTaskCollection();
  CollectDrops(4);
  Publish(ConstDefine::Event_LevelVictory);
  EXPECT_EQ(TaskOf(T::CollectColor2).AlreadyCount, 4);

  // Victory has already set AlreadyCount to 4, yet the hall's item first shows 0/10 and then 4/10,
  // so the player sees the gain. Afterwards the item is gone, the buffer is 0 and the count is
  // still 4: showing the gain must not add it a second time.
  Bus::Publish(ConstDefine::Event_ComeBackToHallView, Ref<UI::HallView>());
  Run("wait 0.85\nexpect TaskItemView/slider/text 0/10\nwait 0.7\nexpect TaskItemView/slider/text 4/10");
  Run("wait 2");
  EXPECT_EQ(UIManager::Instance().GetUILayerTransform(UILayer::Popup)->TryFindDeep("TaskItemView"), nullptr);
  EXPECT_EQ(Tasks().BufferedAmount(T::CollectColor2), 0);
  EXPECT_EQ(TaskOf(T::CollectColor2).AlreadyCount, 4);
}

// Both the puzzle row and the other row count CollectColor2, but the puzzle row alone asks for
// icons, so the seed has to draw that one. The assertion stops the test if a change to the draw
// makes the seed give the other.
TEST_F(DailyTaskTest, EachPieceThatStillCountsShowsAnIconThatGoesBackToItsPool) {
  options.seed = 2;
  OpenTasks();
  ASSERT_EQ(TaskOf(T::CollectColor2).Genre, TaskGenre::Elimate) << "this seed draws the puzzle task";
  Run("board 1");
  Tasks().ResetTaskCollection();
  // Counts the icon nodes under the board, active ones first and then all of them, so that icons
  // in use can be told from those waiting in the pool.
  const auto icons = [] {
    int shown = 0;
    int all = 0;
    Managers::board->boardTrans->Walk([&](Node& node) {
      if (node.Name() != "CollectColor2") return;
      ++all;
      shown += node.IsActive();
    });
    return std::pair(shown, all);
  };
  // The pool is filled in advance with eight inactive icons.
  EXPECT_EQ(icons(), std::pair(0, 8));
  for (int i = 0; i < 12; ++i) {
    // The piece is recorded before its icon is asked for, so the tenth piece has already filled
    // the need of 10 when DoCollectAnim runs. Nine icons are shown, one more than the pool held,
    // and the pool grows to nine.
    Recorders().Record(R::Collect_2, 1, false);
    Tasks().DoCollectAnim(T::CollectColor2, Vec3(0));
  }
  // The tenth piece meets the need, and from then on none shows an icon.
  EXPECT_EQ(icons(), std::pair(9, 9));
  Run("wait 1");
  // The icons are switched off and kept, not destroyed: the total stays at nine.
  EXPECT_EQ(icons(), std::pair(0, 9));
}

TEST_F(DailyTaskTest, APuzzleTaskWhoseRowShowsNoIconsSaysSoForEachPiece) {
  options.seed = 2;
  std::string table(kOneDayOfTasks);
  // The first match is the right one, since a single row of the table carries this flag. The edit
  // is made on a copy; the shared table stays as it is.
  table.replace(table.find("\"isIconShow\": true"), std::string_view("\"isIconShow\": true").size(),
                "\"isIconShow\": false");
  OpenTasks(table);
  ASSERT_EQ(TaskOf(T::CollectColor2).Genre, TaskGenre::Elimate) << "this seed draws the puzzle task";
  Run("board 1");
  Tasks().ResetTaskCollection();
  // Each call has its own capture, so it counts the lines of that one piece. The text looked for
  // says that the object pool has not been initialised.
  const auto logsOf = [](T target) {
    Engine::LogCapture log;
    Tasks().DoCollectAnim(target, Vec3(0));
    return std::ranges::count_if(
        log.Take(), [](const std::string& line) { return line.find("对象池尚未初始化") != std::string::npos; });
  };
  EXPECT_EQ(logsOf(T::CollectColor2), 1);
  // No task counts this colour: nothing to say.
  EXPECT_EQ(logsOf(T::CollectColor0), 0);
  EXPECT_EQ(Managers::board->boardTrans->TryFindDeep("CollectColor2"), nullptr);
}

// Drops made in the hall are ignored, and so are drops that fall after the level is complete. The
// state is changed after ResetTaskCollection, so the second zero comes from the state and not from
// a buffer that was never set up.
TEST_F(DailyTaskTest, PiecesCountOnlyWhileTheLevelIsPlayed) {
  OpenTasks();
  CollectDrops(3);
  EXPECT_EQ(Tasks().BufferedAmount(T::CollectColor2), 0);
  Run("board 1");
  Tasks().ResetTaskCollection();
  Managers::stateManager->State = Match3Core::LevelState::Complete;
  CollectDrops(3);
  EXPECT_EQ(Tasks().BufferedAmount(T::CollectColor2), 0);
}

// A chapter can be reported directly to the tasks or through its recorder, and both may happen for
// the same chapter. The two pairs come in opposite order. ReadNewChapter needs 2, so a chapter
// counted twice would show as 2 there and not be hidden by the cap.
TEST_F(DailyTaskTest, AChapterCountsOnceAndAtOnceHoweverItIsReported) {
  OpenTasks();
  Tasks().AddTaskTarget(T::ReadChapter, 1, false);
  Recorders().Record(R::Complete_chapter, 1, false);
  EXPECT_TRUE(TaskOf(T::ReadChapter).HasCompeleted);
  Recorders().Record(R::Read_new_chapter, 1, false);
  Tasks().AddTaskTarget(T::ReadNewChapter, 1, false);
  EXPECT_EQ(TaskOf(T::ReadNewChapter).AlreadyCount, 1);
  // The hall shows the one chapter that each brought.
  EXPECT_EQ(Tasks().BufferedAmount(T::ReadChapter), 1);
  Bus::Publish(ConstDefine::Event_ComeBackToHallView, Ref<UI::HallView>());
  Run("wait 0.85\nexpect Popup/TaskItemView(Clone)[0]/slider/text 0/1");
}

TEST_F(DailyTaskTest, BoostersTakenBeforeALevelCountWhenItIsWon) {
  // Genres 2 and 4 both count UseBoosters, so the third task has this target whichever of the two
  // is drawn.
  OpenTasks(R"([
    {"id": 1, "genre": 1, "count": 1, "target": "ReadChapter", "rewardId": 1013, "rewardCount": 1},
    {"id": 2, "genre": 1, "count": 1, "target": "ReadNewChapter", "rewardId": 1013, "rewardCount": 1},
    {"id": 3, "genre": 2, "count": 2, "target": "UseBoosters", "rewardId": 1013, "rewardCount": 1},
    {"id": 4, "genre": 4, "count": 2, "target": "UseBoosters", "rewardId": 1013, "rewardCount": 1}
  ])");
  // The booster is recorded while no level runs and must still be in the buffer after the start of
  // the level rebuilds it; one booster then gives a count of 1.
  Recorders().RecordBoosterProps({Item::BombBooster});
  Run("board 1");  // the level's start rebuilds the buffer
  Publish(ConstDefine::Event_LevelVictory);
  EXPECT_EQ(TaskOf(T::UseBoosters).AlreadyCount, 1);
}

// A claim is refused before the task is finished and again after it has been paid. Each claim
// moves the gift progress by one.
TEST_F(DailyTaskTest, AClaimPaysOnceAndTheGiftBoxesComeInTurn) {
  OpenTasks();
  ItemManager& items = ItemManager::Instance();
  const int diamonds = items.GetItemCount(Item::Diamond);
  EXPECT_FALSE(Tasks().GetTaskItemReward(1));
  Tasks().AddTaskTarget(T::ReadChapter, 1, true);
  EXPECT_TRUE(Tasks().GetTaskItemReward(1));
  EXPECT_FALSE(Tasks().GetTaskItemReward(1));
  EXPECT_EQ(items.GetItemCount(Item::Diamond), diamonds + 10);
  EXPECT_EQ(Tasks().GiftProgressCnt(), 1);
  EXPECT_FALSE(Tasks().GiftDict().empty());

  // A new player starts with box 111, so the turn goes to 112, 113 and back to 111. Each refresh
  // also sets the progress to zero.
  for (const int gift : {112, 113, 111}) {
    Tasks().RefreshGiftBox();
    EXPECT_EQ(Tasks().GiftId(), gift);
    EXPECT_EQ(Tasks().GiftProgressCnt(), 0);
    EXPECT_LE(Tasks().GiftDict().size(), 4u);
  }
  // The current box and the claimed state must both come back from the save.
  Restart();
  EXPECT_EQ(Tasks().GiftId(), 111);
  EXPECT_TRUE(TaskOf(T::ReadChapter).HasGottenPrize);
}

TEST_F(DailyTaskTest, AGiftBoxOfMoreThanFourItemsShowsFourAndHoldsThemAll) {
  auto gifts = Engine::Json::Read<std::vector<GiftData>>(Engine::Resources::ReadText("Json/gift").value(), "gift");
  for (GiftData& gift : gifts) {
    if (gift.giftId != DailyTaskManager::giftIds[0]) continue;
    gift.randomRewards = {{{.id = 1001, .count = 1, .weight = 1},
                           {.id = 1002, .count = 1, .weight = 1},
                           {.id = 1003, .count = 1, .weight = 1},
                           {.id = 1004, .count = 1, .weight = 1}}};
    // The draw takes as many items as there are candidates. The box then holds five in all, one
    // more than the four slots of the window.
    gift.randomNum = 4;
  }
  // Supplied before OpenTasks so that the module finds it on opening. Restart supplies the task
  // table again but not this one.
  Engine::Resources::Supply("Json/gift", Engine::Json::Write(gifts));
  OpenTasks();
  ASSERT_EQ(Tasks().GetCanReceiveGiftBoxRewards().size(), 5u);
  Run("show TaskView\nwait 0.5");
  const Ref<Node> slots = UIManager::Instance().GetUILayerTransform(UILayer::Popup)->TryFindDeep("giftContainer");
  ASSERT_TRUE(slots);
  for (int slot = 1; slot <= 4; ++slot) EXPECT_TRUE(slots->TryFindDeep(fmt::format("giftItem{}", slot))->IsActive());
}

// The claim is tapped and the day turns before its reward window has closed, so the claim and the
// automatic payment both have a chance to pay the same task. Progress and the completed total must
// each rise by one.
TEST_F(DailyTaskTest, AClaimInFlightWhenTheDayTurnsPaysOnce) {
  OpenTasks();
  Tasks().AddTaskTarget(T::ReadChapter, 1, true);
  int row = 0;
  // Finds the task's position in the dictionary, which is used as its row in the window; the two
  // orders must agree for the tap to hit the right button.
  for (const auto& [key, handler] : Tasks().DailyTaskDict()) {
    if (handler->Data()->TargetType() == T::ReadChapter) break;
    ++row;
  }
  Run(fmt::format("show TaskView\nwait 0.5\ntap TaskView TaskItemView[{}]/rewardBtn", row));
  Run("skip-clock 61200\nwait 1.1");
  EXPECT_EQ(Tasks().GiftProgressCnt(), 1);
  // Publishes the close of the reward window directly. The late answer must neither pay again nor
  // mark the new day's task.
  Bus::Publish(ConstDefine::Event_OnRewardViewClosed, ToInt(ShowRewardViewReason::DailyTaskPopBox));
  Run("wait 2");
  EXPECT_EQ(Tasks().GiftProgressCnt(), 1);
  EXPECT_EQ(Recorders().GetCount(R::DailyTask_story_completed_total), 1);
  EXPECT_FALSE(TaskOf(T::ReadChapter).HasCompeleted);
}

TEST_F(DailyTaskTest, OnlyAFinishedTaskGlintsForItsClaim) {
  OpenTasks();
  Tasks().AddTaskTarget(T::ReadChapter, 1, true);
  Run("show TaskView\nwait 0.5");
  Node* list = UIManager::Instance().GetUILayerTransform(UILayer::Popup)->TryFindDeep("taskContent");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->ChildCount(), 3);
  int glinting = 0;
  for (const Ref<Node>& row : list->Children()) {
    // The effect is searched for inside each row's own claim button, so an effect elsewhere in the
    // window is not counted.
    if (row->FindDeep<Node>("claimReward")->TryFindDeep("effect_button_4(Clone)")) ++glinting;
  }
  EXPECT_EQ(glinting, 1);
}

// Both rows count the same target and no other genre has a row, so a day can hold one task at
// most. The window must open with that single row.
TEST_F(DailyTaskTest, AGenreWithNothingLeftToDrawIsLeftOut) {
  OpenTasks(R"([
    {"id": 1, "genre": 1, "count": 0, "target": "ReadChapter", "rewardId": 1013, "rewardCount": 1},
    {"id": 2, "genre": 1, "count": 1, "target": "ReadChapter", "rewardId": 1013, "rewardCount": 1}
  ])");
  ASSERT_EQ(Tasks().DailyTaskDict().size(), 1u);
  Tasks().AddTaskTarget(T::ReadChapter, 1, true);
  Run("show TaskView\nwait 0.5");
}

// The save holds a gift level beyond the three boxes, a task whose id is not in the table and a
// gift key that is not a number. It is written out before Restart so that the next launch reads
// it; the game then falls back to the first box and a full draw.
TEST_F(DailyTaskTest, AFaultySaveIsDroppedAndTheGameStarts) {
  OpenTasks();
  TaskServerData& record = DataManager::Instance().GetData<TaskServerData>();
  record.GiftLevel = 7;
  record.DailyTaskDataDict.Add("99", {.id = 99, .genre = TaskGenre::Story, .vaildTime = 1});
  record.GiftDict.Add("lots", 3);
  DataManager::Instance().SaveDataByType(ServerDataType::task, true);
  Restart();
  EXPECT_EQ(Tasks().GiftId(), 111);
  EXPECT_EQ(Tasks().DailyTaskDict().size(), 3u);
}

}  // namespace
}  // namespace Zorvik
