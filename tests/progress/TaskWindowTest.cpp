/*
 * Drives the task window by scripted taps and checks which nodes show and what the task and
 * achievement models hold afterwards. Open loads the day's tasks, presses the hall's button and
 * waits for TaskView; further Run scripts then press buttons inside it. Window and Shown read the
 * live node tree, so they need TaskView on screen, while Tasks() and Achievements() are the models
 * that the tests change and compare with it.
 */
#include "engine/ui/text/Text.h"
#include "progress/ProgressTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using T = TaskTarget;

/// The task window as the player uses it: its tabs, its gift box and the buttons that lead to a task.
class TaskWindowTest : public ProgressTest {
protected:
  /// Two chapter tasks, and a puzzle task or a purchase task, each of which the hall can finish too.
  static constexpr std::string_view kDay = R"([
    {"id": 1, "genre": 1, "contentPre": "Read", "count": 1, "contentSuf": "chapter", "target": "ReadChapter",
     "assets": "menu_book", "rewardId": 1013, "rewardCount": 10},
    {"id": 2, "genre": 1, "contentPre": "Start", "count": 2, "contentSuf": "chapters", "target": "ReadNewChapter",
     "assets": "icon_book", "rewardId": 1013, "rewardCount": 5},
    {"id": 3, "genre": 2, "contentPre": "Use", "count": 2, "contentSuf": "tickets", "target": "UseTickets",
     "assets": "f2", "rewardId": 1014, "rewardCount": 1},
    {"id": 4, "genre": 4, "contentPre": "Use", "count": 5, "contentSuf": "gems", "target": "UseGems",
     "assets": "f2", "rewardId": 1014, "rewardCount": 1}
  ])";

  void Open() {
    // The tasks come first, because the hall's button opens the window only while the tasks are
    // open.
    OpenTasks(kDay);
    Run("tap HallView taskBtn\nuntil window TaskView\nwait 0.5");
  }
  // Needs TaskView to be in the Popup layer, since the result of the search is dereferenced at
  // once. After a close, wait for the window again before calling this or Shown.
  static Node& Window() { return *UIManager::Instance().GetUILayerTransform(UILayer::Popup)->TryFindDeep("TaskView"); }
  // A node counts as shown only if its parents are active too, so a label in a hidden tab gives
  // false.
  static bool Shown(std::string_view name) { return Window().FindDeep<Node>(name)->IsActiveInHierarchy(); }

  /// The row of the task of that genre, as the window lists them.
  static int RowOf(TaskGenre genre) {
    // The row is the handler's place in the dictionary's order, which must match the order of the
    // window's rows. With handlers of genres A, A, B, asking for B gives 2 and asking for A gives
    // 0, the first match.
    int row = 0;
    for (const auto& [key, handler] : Tasks().DailyTaskDict()) {
      if (handler->Data()->Genre == genre) return row;
      ++row;
    }
    // A day without that genre ends the test here instead of tapping some other row.
    throw Engine::Error("no task of genre {}", genre);
  }
  // The row becomes the index among the cloned rows: row 2 taps "TaskItemView(Clone)[2]/goBtn".
  void TapGo(TaskGenre genre) { Run(fmt::format("tap TaskView TaskItemView(Clone)[{}]/goBtn", RowOf(genre))); }
};

TEST_F(TaskWindowTest, TheTabsShowOneListAtATimeAndTheAchievementsScrollToTheFirstClaim) {
  Open();
  // A claimable achievement far down the list: the tab scrolls to its row.
  Achievements().AddNum(ToInt(AchievementTarget::Beat_puzzles_without_a_fail), 20);
  EXPECT_TRUE(Shown("Obj_TaskNode"));
  EXPECT_FALSE(Shown("Obj_AchievementNode"));

  Run("tap TaskView Btn_Achievement\nwait 1.5");
  EXPECT_TRUE(Shown("Obj_AchievementNode"));
  EXPECT_TRUE(Shown("Obj_AchievementSelect"));
  EXPECT_FALSE(Shown("Obj_TaskNode"));
  // The content moves up as the list scrolls, so a y above 0 shows that the list has left its top.
  // The wait of 1.5 before it leaves time for the scroll.
  EXPECT_GT(Window().FindDeep<Node>("VerticalGroup")->Rect().AnchoredPosition().y, 0);

  Run("tap TaskView Btn_Task");
  EXPECT_TRUE(Shown("Obj_TaskNode"));
  EXPECT_FALSE(Shown("Obj_AchievementNode"));
  EXPECT_FALSE(Shown("Obj_AchievementSelect"));
}

TEST_F(TaskWindowTest, AnAchievementIsClaimedFromItsRowForAStar) {
  constexpr int kPuzzles = ToInt(AchievementTarget::Beat_puzzles);
  Open();
  // Ten puzzles make this achievement claimable, and the tap below expects it in row 0.
  Achievements().AddNum(kPuzzles, 10);
  Run("tap TaskView Btn_Achievement\nwait 1.5");
  const int stars = Achievements().CurStarCnt();
  Run("tap TaskView AchievementItemView(Clone)[0]/Btn_Reward\nwait 3");
  EXPECT_EQ(Achievements().CurStarCnt(), stars + 1);
  // The claim takes the state back to Unfinished, so the same row can't be claimed twice for the
  // same ten puzzles.
  EXPECT_EQ(Achievements().Find(kPuzzles)->State, AchievementState::Unfinished);
  EXPECT_EQ(Window().FindDeep<Text>("Txt_AchievementStar")->GetText(),
            fmt::format("{} / {}", stars + 1, Achievements().MaxStarCnt()));
}

TEST_F(TaskWindowTest, TheGiftBoxShowsWhatItHoldsUntilItsQuestsAreDoneAndThenOpensOnce) {
  Open();
  // While quests are still open, boxClose only unfolds the contents and tipBtn folds them again.
  // Once the box is full, the same boxClose leads to RewardView.
  Run("tap TaskView boxClose");
  EXPECT_TRUE(Shown("giftContentObj"));
  Run("tap TaskView tipBtn");
  EXPECT_FALSE(Shown("giftContentObj"));
  Run("tap TaskView closeBtn\nuntil closed TaskView");

  // Three quests claimed fill the box.
  for (const auto& [key, handler] : Tasks().DailyTaskDict()) {
    const DailyTask& task = *handler->Data();
    // Adding the whole need in one call completes the task, so the claim on the next line
    // succeeds: a task for 5 gems gets 5.
    Tasks().AddTaskTarget(task.TargetType(), task.Need(), true);
    EXPECT_TRUE(Tasks().GetTaskItemReward(task.Id));
  }
  ASSERT_EQ(Tasks().GiftProgressCnt(), Tasks().GiftNeedCnt());
  // Read before the box is opened, because opening it moves on to another gift and sets the
  // progress back to 0.
  const int firstGift = Tasks().GiftId();
  Run("tap HallView taskBtn\nuntil window TaskView\nwait 0.5\ntap TaskView boxClose\nuntil window RewardView");
  EXPECT_FALSE(Shown("giftContentObj"));
  EXPECT_NE(Tasks().GiftId(), firstGift);
  EXPECT_EQ(Tasks().GiftProgressCnt(), 0);
}

TEST_F(TaskWindowTest, GoLeadsToABookForAStoryTaskAndToALevelForAPuzzleTask) {
  // Must be set before Open: without a puzzle task in the day, RowOf throws in the second half of
  // the test.
  options.seed = 2;  // it draws a puzzle task
  Open();
  TapGo(TaskGenre::Story);
  Run("until closed TaskView\nuntil window BookInfoView\nwait 0.5\ntap BookInfoView closeBtn\nuntil closed "
      "BookInfoView");

  Run("hall\ntap HallView taskBtn\nuntil window TaskView\nwait 0.5");
  TapGo(TaskGenre::Elimate);
  // The first time ever, the game first says what tickets are for.
  Run("until window TicketTipView");
}

TEST_F(TaskWindowTest, TheHallsTaskButtonOpensTheWindowOnlyWhileTheTasksAreOpen) {
  OpenTasks(kDay);
  Tasks().Open(false);
  // The wait gives a window opened by mistake time to appear before the check that none is there.
  Run("tap HallView taskBtn\nwait 0.5");
  EXPECT_FALSE(UIManager::Instance().IsShowWindow("TaskView"));
  Tasks().Open(true);
  Run("tap HallView taskBtn\nuntil window TaskView");
}

TEST_F(TaskWindowTest, AfterARestartTheHallShowsItsTaskButtonAtOnce) {
  OpenTasks(kDay);
  // OpenTasks isn't called again, so the tap below works only if the restarted game has the tasks
  // open by itself.
  Restart();
  Run("tap HallView taskBtn\nuntil window TaskView");
}

TEST_F(TaskWindowTest, TheDimBackgroundClosesTheWindow) {
  Open();
  // Presses a point on the screen rather than a named node; the point has to lie outside the
  // window's panel.
  Run("tap-at 540 60\nuntil closed TaskView");
}

}  // namespace
}  // namespace Zorvik
