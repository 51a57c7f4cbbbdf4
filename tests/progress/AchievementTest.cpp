/*
 * Follows achievements from a counted number through the claim to the saved record, using the
 * loaded game and its own tables. Reaching a target makes an achievement claimable and raises a
 * red dot; a claim pays the reward, adds a star and moves on to the next target. The tests also
 * restart the game to see what was saved, and watch the task list, the card shown in the hall and
 * the log.
 */
#include <algorithm>

#include "core/save/DataManager.h"
#include "economy/dots/RedSpotManager.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Log.h"
#include "progress/ProgressTest.h"
#include "support/engine/LogCapture.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using A = AchievementTarget;
using S = AchievementState;

constexpr int kPuzzles = ToInt(A::Beat_puzzles);  // 10, 50 and 100 puzzles

class AchievementTest : public ProgressTest {
protected:
  // Loading is finished before each test body, so a test that has to change a table first cannot
  // use this fixture.
  void SetUp() override { Drive::FinishLoading(Game()); }
  static int Dot() { return RedSpotManager::Instance().Get(RedSpotKey::Achievement_GetReward).Count(); }
  // Find gives null for an id without a row, so only ids with one may be passed.
  static const AchievementItemModel& Model(int id) { return *Achievements().Find(id); }
};

TEST_F(AchievementTest, ThreeLevelsAreClaimedInTurnForAStarEachAndOutlastARestart) {
  ItemManager& items = ItemManager::Instance();
  // Rewards are compared with this starting count, not with zero.
  const int tickets = items.GetItemCount(Item::Ticket);
  EXPECT_FALSE(Achievements().TryGetReward(kPuzzles));

  Achievements().AddNum(kPuzzles, 10);
  EXPECT_EQ(Model(kPuzzles).State, S::AcceptPrize);
  EXPECT_EQ(Dot(), 1);
  EXPECT_TRUE(Achievements().TryGetReward(kPuzzles));
  EXPECT_EQ(items.GetItemCount(Item::Ticket), tickets + 1);
  EXPECT_EQ(Model(kPuzzles).State, S::Unfinished);
  EXPECT_EQ(Model(kPuzzles).Num(), 50);
  EXPECT_EQ(Model(kPuzzles).Content(), "Beat 50 puzzles");
  EXPECT_EQ(Dot(), 0);

  // The number is a running total that claims do not reduce: 10 + 90 = 100 covers both the target
  // of 50 and that of 100, so two claims follow without further progress.
  Achievements().AddNum(kPuzzles, 90);
  EXPECT_TRUE(Achievements().TryGetReward(kPuzzles));
  EXPECT_EQ(Model(kPuzzles).State, S::AcceptPrize);  // 100 also covers the last target
  EXPECT_EQ(Dot(), 1);
  EXPECT_TRUE(Achievements().TryGetReward(kPuzzles));
  EXPECT_EQ(Model(kPuzzles).State, S::LevelMax);
  EXPECT_FALSE(Achievements().TryGetReward(kPuzzles));
  // With no level left there is no reward to name, while the target stays at the last one, 100.
  EXPECT_EQ(Model(kPuzzles).CurRewardId(), 0);
  EXPECT_EQ(Model(kPuzzles).Num(), 100);
  EXPECT_EQ(Achievements().CurStarCnt(), 3);
  EXPECT_EQ(Dot(), 0);

  Restart();
  EXPECT_EQ(Model(kPuzzles).State, S::LevelMax);
  EXPECT_EQ(Model(kPuzzles).CurLevel, 3);
  EXPECT_EQ(Model(kPuzzles).CurNum, 100);
  EXPECT_EQ(Achievements().CurStarCnt(), 3);
  EXPECT_EQ(Dot(), 0);
}

TEST_F(AchievementTest, AClaimableAchievementKeepsItsDotAcrossARestartAndAFallingNumber) {
  const int streak = ToInt(A::Beat_puzzles_without_a_fail);
  Achievements().SetNum(streak, 20);
  // The number falls back to 0, but a target once reached stays claimable until it is claimed.
  Achievements().SetNum(streak, 0);
  EXPECT_EQ(Model(streak).State, S::AcceptPrize);
  Restart();
  EXPECT_EQ(Dot(), 1);
  // The dot of the hall's task button counts the same single claim.
  EXPECT_EQ(RedSpotManager::Instance().Get(RedSpotKey::HallView_TaskBtn).Count(), 1);
  EXPECT_TRUE(Achievements().TryGetReward(streak));
  EXPECT_EQ(Model(streak).CurNum, 0);
  EXPECT_EQ(Dot(), 0);
}

TEST_F(AchievementTest, ASavedAchievementThatCannotBeReadIsDroppedAndTheRestGoOn) {
  Achievements().AddNum(kPuzzles, 4);
  // This is the live save data: the bad records go in beside the good one, and the save must
  // follow before the restart reads them.
  AchievementServerData& record = DataManager::Instance().GetData<AchievementServerData>();
  // The key is no number, so the record is dropped although its Id field is one.
  record.AchievementItemDataDict.Add("lots", {.Id = 5, .CurNum = 3});
  record.AchievementItemDataDict.Add("99999", {.Id = 99999, .CurNum = 3});  // no row, so no levels
  DataManager::Instance().SaveDataByType(ServerDataType::achievement, true);
  Restart();
  EXPECT_EQ(Achievements().Find(99999), nullptr);
  EXPECT_EQ(Achievements().Find(5), nullptr);
  EXPECT_EQ(Model(kPuzzles).CurNum, 4);
  // 4 + 6 = 10 reaches the first target, which shows that the good record still counts after the
  // load.
  Achievements().AddNum(kPuzzles, 6);
  EXPECT_EQ(Model(kPuzzles).State, S::AcceptPrize);
  EXPECT_EQ(Dot(), 1);
}

TEST_F(AchievementTest, TheThreeThatNothingFeedsHaveNoRowAndNoStars) {
  Achievements().AddNum(A::Play_stories, 5);
  EXPECT_EQ(Achievements().Find(ToInt(A::Play_stories)), nullptr);
  EXPECT_EQ(Achievements().GetNum(12002), 0);
  int stars = 0;
  // The most stars that can be had are the levels of the rows in the table, so an achievement
  // without a row adds none.
  for (const auto& [id, model] : Achievements().Models()) stars += model.mMaxLevel;
  EXPECT_EQ(Achievements().MaxStarCnt(), stars);
  // Looks at the save data itself, by its path, and not at the model.
  Run("expect save:achievement.AchievementItemDataDict.11001.State 0");
}

TEST_F(AchievementTest, OnlyAClaimableRowGlints) {
  Run("hall\ntasks open");
  Achievements().AddNum(kPuzzles, 10);
  Run("show TaskView\nwait 0.5");
  Node* list = UIManager::Instance().GetUILayerTransform(UILayer::Popup)->TryFindDeep("VerticalGroup");
  // The lambda below uses the list without a check, so the test has to stop here if it is missing.
  ASSERT_TRUE(list);
  const auto glinting = [list] {
    int rows = 0;
    for (const Ref<Node>& row : list->Children()) {
      const Node* effect = row->TryFindDeep("effect_button_4(Clone)");
      // A row may lack the effect or merely have it switched off; neither counts as glinting.
      if (effect && effect->IsActive()) ++rows;
    }
    return rows;
  };
  EXPECT_EQ(glinting(), 1);
  EXPECT_TRUE(Achievements().TryGetReward(kPuzzles));
  // No wait comes before this check, so the claim itself has to switch the effect off.
  EXPECT_EQ(glinting(), 0);
}

TEST_F(AchievementTest, AnAchievementEarnedAwayFromTheHallIsShownOnceOnTheWayBack) {
  Achievements().AddNum(kPuzzles, 10);
  // Asking twice for the same card must leave one in the queue, and the id without a row after it
  // must add none.
  for (int i = 0; i < 2; ++i) Bus::Publish(ConstDefine::Event_EnqueueAchievementResult, kPuzzles);
  Bus::Publish(ConstDefine::Event_EnqueueAchievementResult, ToInt(A::Play_stories));
  EXPECT_EQ(Achievements().ResultQueue().size(), 1u);

  Bus::Publish(ConstDefine::Event_ComeBackToHallView, Ref<UI::HallView>());
  // The card is on screen after 1.5 and has left the queue; the further wait of 3 sees it closed.
  Run("wait 1.5\nexpect AchievementItemView/Txt_Content \"Beat 10 puzzles\"");
  EXPECT_TRUE(Achievements().ResultQueue().empty());
  Run("wait 3");
  EXPECT_EQ(UIManager::Instance().GetUILayerTransform(UILayer::Popup)->TryFindDeep("AchievementItemView"), nullptr);
}

// Away from the hall a claimable achievement says that its card waits, and a claim says how the dot moves.
TEST_F(AchievementTest, AQueuedCardAndTheDotOfAClaimAreLogged) {
  // Capturing starts before the number is added, since reaching the target is what logs the first
  // line.
  Engine::LogCapture log;
  Achievements().AddNum(kPuzzles, 10);
  EXPECT_TRUE(Achievements().TryGetReward(kPuzzles));
  const std::vector<std::string> logged = log.Take();
  for (const std::string_view expected : {"achievement 11001 can be claimed; its card waits for the hall",
                                          "achievement 11001 is claimed: its dot 1 => 0"}) {
    EXPECT_TRUE(
        std::ranges::any_of(logged, [&](const std::string& line) { return line.find(expected) != std::string::npos; }))
        << "not logged: " << expected;
  }
}

// A table row that cannot be read whole, and ids that name nothing or come twice, are logged; what can be read is used.
TEST_F(ProgressTest, AchievementFaultsAreLoggedAndWhatCanBeReadIsUsed) {
  // The replacement table has to be supplied before the game loads, which is why this test uses
  // ProgressTest and goes to the hall itself.
  Engine::Resources::Supply("Json/achievement", R"([
    {"id": 11001, "maxpuzzle": 2, "content": "Beat {0} puzzles", "num": "10|50", "reward": "1014#1#9|1013#10"},
    {"id": 11002, "maxpuzzle": 2, "content": "Beat {0} hard puzzles", "num": "3|10", "reward": "1013#5|1013#6|1013#7"}
  ])");
  Engine::LogCapture log;
  Run("hall");
  Achievements().AddNum(kPuzzles, 10);
  // The second request meets a card that is already waiting and is logged instead of queued.
  for (int i = 0; i < 2; ++i) Bus::Publish(ConstDefine::Event_EnqueueAchievementResult, kPuzzles);
  Bus::Publish(ConstDefine::Event_EnqueueAchievementResult, 424242);
  EXPECT_FALSE(Achievements().TryGetReward(424242));
  const std::vector<std::string> logged = log.Take();
  for (const std::string_view expected :
       {"achievement 11001 has a wrong reward \"1014#1#9\"", "achievement 11002 has 3 rewards for 2 levels",
        "the result of achievement 11001 is waiting already", "there is no achievement 424242 to show the result of",
        "there is no achievement 424242 to claim"}) {
    EXPECT_TRUE(
        std::ranges::any_of(logged, [&](const std::string& line) { return line.find(expected) != std::string::npos; }))
        << "not logged: " << expected;
  }
  EXPECT_EQ(Achievements().ResultQueue().size(), 1u);
  // "1014#1#9" has one part too many; its first two, the id 1014 and the count 1, are still used.
  EXPECT_EQ(Achievements().Find(kPuzzles)->CurRewardId(), 1014);
  EXPECT_EQ(Achievements().Find(kPuzzles)->CurRewardCnt(), 1);
  // The third reward has no level to belong to, but it is logged and kept, not cut off.
  EXPECT_EQ(Achievements().Find(ToInt(A::Beat_hard_puzzles))->mRewardIdLst.size(), 3u);
}

}  // namespace
}  // namespace Zorvik
