/*
 * Checks how one recorded amount spreads: to running totals, achievements, sounds, prices and the
 * save. Most tests call Record or publish the board's topics and then read the results back from
 * RecorderManager and AchievementManager. Some counts belong to a turn, a level or a day and are
 * cleared, while the matching totals go on. Counts build up within a test, so later expectations
 * include the earlier steps.
 */
#include "core/audio/AudioManager.h"
#include "economy/items/ItemManager.h"
#include "level/EliminateManager.h"
#include "level/LevelRole.h"
#include "level/hud/UILevelPanel.h"
#include "match3/board/Managers.h"
#include "match3/rules/goals/GoalMessage.h"
#include "match3/rules/turn/StepManager.h"
#include "progress/ProgressTest.h"

namespace Zorvik {
namespace {

using R = RecorderType;
using A = AchievementTarget;

// Stops after loading and opens no task module. The task table kept by the base class stays empty,
// so Restart supplies none.
class RecorderTest : public ProgressTest {
protected:
  void SetUp() override { Drive::FinishLoading(Game()); }
};

/// Notes what the level asks of the character beside the board.
class NotingRole final : public LevelRole {
public:
  bool HasModel() const override { return true; }
  // Copies the name, since a view may not outlive the call, and leaves the callback uncalled:
  // nothing here ever reports that an animation has ended.
  void Play(std::string_view animation, bool, std::function<void()>) override { played.emplace_back(animation); }

  std::vector<std::string> played;
};

// Two line boosters and one same booster give 2 and 1 by kind and 3 in all, and each of these also
// reaches its total or achievement.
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
  // The test asks for no save itself, so the count must have been written as part of recording.
  Run("expect save:recorder.RecorderData.27.Count 2");

  // The next level starts the per-level counts afresh; the totals stay.
  Recorders().RecordBoosterProps({});
  EXPECT_EQ(Recorders().GetCount(R::Use_boosters), 0);
  EXPECT_EQ(Recorders().GetCount(R::Use_boosters_total), 3);
}

// The reaction to Match_normal is what raises its total. Setting the count back to zero or
// recording an amount of 0 must leave that total at 2, and a type without a recorder is refused
// with false.
TEST_F(RecorderTest, ZeroingAndZeroAmountsRunNoReaction) {
  Recorders().Record(R::Match_normal, 2, false);
  EXPECT_EQ(Recorders().GetCount(R::Match_normal_total), 2);
  Recorders().ResetRecorder(R::Match_normal);
  Recorders().Record(R::Match_normal, 0, false);
  EXPECT_EQ(Recorders().GetCount(R::Match_normal), 0);
  EXPECT_EQ(Recorders().GetCount(R::Match_normal_total), 2);
  EXPECT_FALSE(Recorders().Record(R::None, 1, false));
}

// One purchase of five moves and one of two give 1 * 5 + 1 * 2 = 7 added moves. The purchase also
// clears the streak of 2 set up in the first line.
TEST_F(RecorderTest, BoughtMovesCountFiveAndEndTheStreakOfGivingUp) {
  Recorders().Record(R::No_use_add_5_step_continuous, 2, false);
  Recorders().Record(R::Use_add_5_step, 1, false);
  Recorders().Record(R::Use_add_2_step, 1, false);
  EXPECT_EQ(Recorders().GetCount(R::Add_moves), 7);
  EXPECT_EQ(Recorders().GetCount(R::Add_moves_total), 7);
  EXPECT_EQ(Achievements().GetNum(A::Add_extra_moves), 7);
  EXPECT_EQ(Recorders().GetCount(R::No_use_add_5_step_continuous), 0);
}

TEST_F(RecorderTest, ALevelsNormalMatchesRiseThroughTheComboSoundsAndTheFourthInATurnMakesTheRoleSmile) {
  const auto role = std::make_shared<NotingRole>();
  EliminateManager::Instance().BindRole(role);
  // Sounds are numbered from 1 here, so one is taken off to get the offset from the first combo
  // sound. The number of sources of a type stands for how often it was played.
  const auto plays = [](int sound) {
    const auto type = static_cast<AudioType>(ToInt(AudioType::sound_match_combo_match_1) + sound - 1);
    return AudioManager::Instance().Sources(type).size();
  };
  for (int match = 1; match <= 3; ++match) Recorders().Record(R::Match_normal, 1, false);
  EXPECT_TRUE(role->played.empty());
  Recorders().Record(R::Match_normal, 1, false);
  EXPECT_EQ(role->played, std::vector<std::string>{"idle_smile"});

  // The turn ends; the level's count goes on, and wraps after fourteen.
  Recorders().ResetRecorder(R::Match_normal);
  // With the sounds following the level's count, matches 1 to 14 play sounds 1 to 14 and match 15
  // plays sound 1 again: two plays of the first, one each of the second and the last. Had the
  // reset restarted them, the eleven matches here would have played sounds 1 to 11, giving two
  // plays of sound 2 and none of sound 14.
  for (int match = 5; match <= 15; ++match) Recorders().Record(R::Match_normal, 1, false);
  EXPECT_EQ(Recorders().GetCount(R::Match_normal_total), 15);
  EXPECT_EQ(plays(1), 2u);
  EXPECT_EQ(plays(2), 1u);
  EXPECT_EQ(plays(14), 1u);
}

// Of the four messages, the stone and the piece without colour must count nowhere, not even as
// colour 0. The other two each raise their own colour by one.
TEST_F(RecorderTest, OnlyPlainPiecesOfAColourAreCountedAndAWinCountsTheMovesLeftBeforeSaving) {
  Run("board 1");
  using Match3Core::CellType;
  using Match3Core::ColorType;
  for (const Match3Core::GoalMessage message : {Match3Core::GoalMessage{.cellType = CellType::stone},
                                                {.cellType = CellType::normal, .color = ColorType::none},
                                                {.cellType = CellType::normal, .color = ColorType::color5},
                                                {.cellType = CellType::normal, .color = ColorType::color1}}) {
    Bus::Publish(ConstDefine::Event_CellBeCollect, message);
  }
  EXPECT_EQ(Recorders().GetCount(R::Collect_0), 0);
  EXPECT_EQ(Recorders().GetCount(R::Collect_1), 1);
  EXPECT_EQ(Recorders().GetCount(R::Collect_5), 1);
  EXPECT_EQ(Recorders().GetCount(R::Collect_5_total), 1);

  // Read before the victory is handled, and required to be above zero, because a count of 0 would
  // match even if nothing had been recorded.
  const int left = Managers::stepManager->LeftSteps();
  ASSERT_GT(left, 0);
  Recorders().LevelVictoryHandle(0);
  Run(fmt::format("expect save:recorder.RecorderData.46.Count {}", left));
  EXPECT_EQ(Recorders().GetCount(R::Collect_moves_total), left);
}

// Quitting and failing both count as losses. After two the price has not moved; it is then raised
// by 3, and the third loss takes one off, which leaves the starting price + 2.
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
  // Three losses and the win make four attempts.
  EXPECT_EQ(Achievements().GetNum(A::Beat_a_puzzle_with_attempts), 4);
  EXPECT_EQ(Achievements().GetNum(A::Beat_puzzles_without_a_fail), 1);
}

// On the level that introduces the hammer a use raises the totals but not the achievement. One
// level later it does count, and the achievement stands at 1, not 2: the earlier use is not made
// up for.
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

// Twelve hours have to cross local midnight, so the test depends on the game starting at local
// noon or later. The count reads 0 without a new record being made. Going a whole day back changes
// the date too, but must not clear the count.
TEST_F(RecorderTest, TheTicketTipCountStartsAgainOnTheNextLocalDayAndNotOnAnEarlierOne) {
  Recorders().Record(R::Open_TicketTipView_times_today, 2, true);
  Run("skip-clock 43200");
  EXPECT_EQ(Recorders().GetCount(R::Open_TicketTipView_times_today), 0);
  Recorders().Record(R::Open_TicketTipView_times_today, 1, true);
  EXPECT_EQ(Recorders().GetCount(R::Open_TicketTipView_times_today), 1);
  Run("set-clock -86400");
  EXPECT_EQ(Recorders().GetCount(R::Open_TicketTipView_times_today), 1);
}

TEST_F(RecorderTest, CountsSurviveQuittingAndAResetEmptiesTheRegistry) {
  Recorders().Record(R::Correct_swap, 4, false);
  Restart();
  EXPECT_EQ(Recorders().GetCount(R::Correct_swap), 4);

  // With the registry emptied, recording is refused and counts read as 0.
  Recorders().Dispose();
  EXPECT_FALSE(Recorders().Record(R::Correct_swap, 1, false));
  EXPECT_EQ(Recorders().GetCount(R::Correct_swap), 0);
  // Nothing is expected of the result: the call has to get through without any recorder to work
  // on.
  Recorders().LevelVictoryHandle(0);
}

}  // namespace
}  // namespace Zorvik
