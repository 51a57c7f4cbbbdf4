#include "economy/items/ItemManager.h"
#include "level/EliminateManager.h"
#include "level/hud/UILevelPanel.h"
#include "progress/ProgressTest.h"

namespace Zorvik {
namespace {

using R = RecorderType;
using A = AchievementTarget;

class RecorderTest : public ProgressTest {
protected:
  void SetUp() override { Drive::FinishLoading(Game()); }
};

TEST_F(RecorderTest, BoostersTakenIntoALevelFeedTheirTotalsAndAchievementsAndAreSaved) {
  Recorders().RecordBoosterProps({Item::LineBooster, Item::LineBooster, Item::SameBooster});
  EXPECT_EQ(Recorders().GetCount(R::Use_booster_line), 2);
  EXPECT_EQ(Recorders().GetCount(R::Use_booster_same), 1);
  EXPECT_EQ(Recorders().GetCount(R::Use_boosters), 3);
  EXPECT_EQ(Recorders().GetCount(R::Use_boosters_total), 3);
  EXPECT_EQ(Recorders().GetCount(R::Use_booster_line_total), 2);
  EXPECT_EQ(Achievements().GetNum(A::Use_rocket_boosters), 2);
  EXPECT_EQ(Achievements().GetNum(A::Use_disco_ball_boosters), 1);
  EXPECT_EQ(Achievements().GetNum(A::Use_preselect_boosters), 3);
  Run("expect save:recorder.RecorderData.27.Count 2");

  // The next level starts the per-level counts afresh; the totals stay.
  Recorders().RecordBoosterProps({});
  EXPECT_EQ(Recorders().GetCount(R::Use_boosters), 0);
  EXPECT_EQ(Recorders().GetCount(R::Use_boosters_total), 3);
}

TEST_F(RecorderTest, ZeroingAndZeroAmountsRunNoReaction) {
  Recorders().Record(R::Match_normal, 2, false);
  EXPECT_EQ(Recorders().GetCount(R::Match_normal_total), 2);
  Recorders().ResetRecorder(R::Match_normal);
  Recorders().Record(R::Match_normal, 0, false);
  EXPECT_EQ(Recorders().GetCount(R::Match_normal), 0);
  EXPECT_EQ(Recorders().GetCount(R::Match_normal_total), 2);
  EXPECT_FALSE(Recorders().Record(R::None, 1, false));
}

TEST_F(RecorderTest, BoughtMovesCountFiveAndEndTheStreakOfGivingUp) {
  Recorders().Record(R::No_use_add_5_step_continuous, 2, false);
  Recorders().Record(R::Use_add_5_step, 1, false);
  Recorders().Record(R::Use_add_2_step, 1, false);
  EXPECT_EQ(Recorders().GetCount(R::Add_moves), 7);
  EXPECT_EQ(Recorders().GetCount(R::Add_moves_total), 7);
  EXPECT_EQ(Achievements().GetNum(A::Add_extra_moves), 7);
  EXPECT_EQ(Recorders().GetCount(R::No_use_add_5_step_continuous), 0);
}

TEST_F(RecorderTest, EveryThirdLossWithoutABoosterMakesBoostersCheaper) {
  ItemManager& items = ItemManager::Instance();
  const int price = items.GetItemPrice(Item::Hammer);
  for (int i = 0; i < 2; ++i) Bus::Publish(ConstDefine::Event_LevelQuit, 0);
  ASSERT_EQ(items.GetItemPrice(Item::Hammer), price);
  items.IncreaseItemPrice(Item::Hammer, 3);
  Bus::Publish(ConstDefine::Event_LevelFail, 0);
  EXPECT_EQ(items.GetItemPrice(Item::Hammer), price + 2);
  EXPECT_EQ(Recorders().GetCount(R::Fail_count_continuous), 3);
  EXPECT_EQ(Recorders().GetCount(R::Fail_no_use_tools_continuous), 3);

  // A win ends the losing streak and records the tries it took.
  Recorders().LevelVictoryHandle(0);
  EXPECT_EQ(Recorders().GetCount(R::Fail_count_continuous), 0);
  EXPECT_EQ(Recorders().GetCount(R::Fail_no_use_tools_continuous), 0);
  EXPECT_EQ(Achievements().GetNum(A::Beat_a_puzzle_with_attempts), 4);
  EXPECT_EQ(Achievements().GetNum(A::Beat_puzzles_without_a_fail), 1);
}

TEST_F(RecorderTest, ABoosterUsedOnTheLevelThatIntroducesItDoesNotCountForItsAchievement) {
  EliminateManager& levels = EliminateManager::Instance();
  levels.SetPrepareLevel(UILevelPanel::GetPropUnlockDict(Item::Hammer));
  Recorders().Record(R::Use_magic_hammer, 1, false);
  EXPECT_EQ(Achievements().GetNum(A::Use_hammers), 0);
  EXPECT_EQ(Recorders().GetCount(R::Use_magics_total), 1);
  EXPECT_EQ(Recorders().GetCount(R::Use_magic_hammer_total), 1);

  levels.SetPrepareLevel(UILevelPanel::GetPropUnlockDict(Item::Hammer) + 1);
  Recorders().Record(R::Use_magic_hammer, 1, false);
  EXPECT_EQ(Achievements().GetNum(A::Use_hammers), 1);
}

TEST_F(RecorderTest, TheTicketTipCountStartsAgainOnTheNextLocalDay) {
  Recorders().Record(R::Open_TicketTipView_times_today, 2, true);
  Run("skip-clock 43200");
  EXPECT_EQ(Recorders().GetCount(R::Open_TicketTipView_times_today), 0);
  Recorders().Record(R::Open_TicketTipView_times_today, 1, true);
  EXPECT_EQ(Recorders().GetCount(R::Open_TicketTipView_times_today), 1);
}

TEST_F(RecorderTest, CountsSurviveQuittingAndAResetEmptiesTheRegistry) {
  Recorders().Record(R::Correct_swap, 4, false);
  Restart();
  EXPECT_EQ(Recorders().GetCount(R::Correct_swap), 4);

  Recorders().Dispose();
  EXPECT_FALSE(Recorders().Record(R::Correct_swap, 1, false));
  EXPECT_EQ(Recorders().GetCount(R::Correct_swap), 0);
  Recorders().LevelVictoryHandle(0);
}

}  // namespace
}  // namespace Zorvik
