/*
 * Follows the record of completed levels through wins, restarts and hand-written saves. Two limits
 * meet here: the number of level files, which caps what is offered, and the stored highest level,
 * which the files do not cap. A win moves the last level and the offered one together and then
 * hands out any unlock gift that has come due. A restart is a new launch that reads the saved
 * record, so saves are written before it.
 */
#include "core/save/DataManager.h"
#include "economy/items/ItemManager.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Files.h"
#include "level/EliminateManager.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/recorders/RecorderManager.h"
#include "support/game/ServicesTest.h"

namespace Zorvik {
namespace {

class LevelProgressTest : public Drive::ServicesTest {
protected:
  void SetUp() override { Launch(); }
  /// Starts again on a save of the level record that holds `json`.
  void LaunchWith(std::string_view json) {
    // The file has to be there before the launch, which reads it once into the manager.
    Files::Write("eliminate", std::string(json));
    Launch();
  }
  /// Level files up to that number, as a longer game has them.
  static void SupplyLevels(int last) {
    for (int level = 1; level <= last; ++level) {
      Resources::Supply(fmt::format("Levels/MainMap/level_001_{:03}", level), "[config][config]");
    }
    // The cap is remembered once it has been counted, so without this the new files would go
    // unnoticed.
    Levels().ForgetLevelCap();
  }
  static EliminateManager& Levels() { return EliminateManager::Instance(); }
  static int Count(Item item) { return ItemManager::Instance().GetItemCount(item); }
  /// A win as the level's rules record it: the level before it was the last completed one at its start.
  static void Win(int level) {
    // The order matters, since both later steps read a value back and add one to it. For a level
    // at a cap of 20, the last level goes to 19 and then 20, and the offered one would be 21 but
    // is held at 20. The gifts come last because they go by the level now offered.
    Levels().SetPrepareLevel(level);
    Levels().SetLastLevel(level - 1);
    Levels().SetLastLevel(Levels().LastLevel() + 1);
    Levels().SetPrepare2Level(Levels().Prepare2Level() + 1);
    Levels().Try2AddPropUnlockPresent();
  }
};

TEST_F(LevelProgressTest, ThePlayableLevelsEndAtTheLastFileOfTheRunAndItRepeats) {
  const int cap = Levels().LevelCap();
  ASSERT_GE(cap, 3);
  Levels().SetPrepare2Level(3000);
  EXPECT_EQ(Levels().Prepare2Level(), cap);
  // The two setters differ: SetPrepare2Level holds the number at the cap, while SetPrepareLevel
  // takes it as given, which is how a level beyond the cap can still be entered.
  Levels().SetPrepareLevel(3000);
  EXPECT_EQ(Levels().Prepare2Level(), 3000);

  Win(cap);
  EXPECT_EQ(Levels().LastLevel(), cap);
  EXPECT_EQ(Levels().Prepare2Level(), cap) << "the last level is offered again";
  EXPECT_EQ(Levels().GetHallShowLevel(), cap);
  Win(cap);
  EXPECT_EQ(Levels().LastLevel(), cap) << "and it can be won again";

  // A file added later carries on from it.
  Resources::Supply(fmt::format("Levels/MainMap/level_001_{:03}", cap + 1), "[config][config]");
  Levels().ForgetLevelCap();
  // The last level is the old cap, so the hall goes on to the next one as soon as its file is
  // counted.
  EXPECT_EQ(Levels().GetHallShowLevel(), cap + 1);
}

TEST_F(LevelProgressTest, TheLastLevelIsOfferedAndWonAgainAfterARestart) {
  const int cap = Levels().LevelCap();
  Win(cap);
  Launch();
  EXPECT_EQ(Levels().LastLevel(), cap);
  // The offered level is worked out again from the saved last level, and cap plus one has to be
  // held at the cap here too.
  EXPECT_EQ(Levels().Prepare2Level(), cap);
  Win(Levels().Prepare2Level());
  EXPECT_EQ(Levels().LastLevel(), cap);
  EXPECT_EQ(Levels().Prepare2Level(), cap);
}

TEST_F(LevelProgressTest, AStoredHighestLevelIsNeitherCappedByTheFilesNorLowered) {
  LaunchWith(R"({"lastLevel":2805,"maxLevel":2806})");
  EXPECT_EQ(Levels().MaxLevel(), 2806);
  EXPECT_EQ(Levels().Prepare2Level(), Levels().LevelCap());
  EXPECT_EQ(Levels().GetHallShowLevel(), Levels().LevelCap());

  Levels().SetLastLevel(4);
  EXPECT_EQ(Levels().LastLevel(), 4);
  EXPECT_EQ(Levels().MaxLevel(), 2806);
  // The highest level rises with the last one but stops at the constant, not at the number of
  // files.
  Levels().SetLastLevel(5000);
  EXPECT_EQ(Levels().MaxLevel(), EliminateManager::MAX_LEVEL);
}

TEST_F(LevelProgressTest, TheRecordIsWrittenWhenItChangesAndReadBack) {
  Levels().SetLastLevel(2);
  Levels().SetHadShowAddStepGuide(true);
  Levels().ShowWelcomeWndHandle();
  Run("expect save:eliminate.lastLevel 2");
  Run("expect save:eliminate.maxLevel 2");
  Run("expect save:eliminate.HadShowAddStepGuide true");
  Run("expect save:eliminate.HadGoToEliminate true");

  // An unchanged value writes nothing.
  Files::Write("eliminate", "{}");
  Levels().SetLastLevel(2);
  Levels().SetHadShowAddStepGuide(true);
  EXPECT_EQ(Files::Read("eliminate"), "{}");

  LaunchWith(R"({"lastLevel":6,"maxLevel":9,"HadShowUIStart":true})");
  // The level after the sixth is offered, or the last one there is if fewer than seven have files.
  EXPECT_EQ(Levels().Prepare2Level(), std::min(7, Levels().LevelCap()));
  EXPECT_EQ(Levels().MaxLevel(), 9);
  EXPECT_TRUE(Levels().HadShowUIStart);
  // The record just loaded has no HadGoToEliminate, so the welcome is due although other flags are
  // set.
  EXPECT_TRUE(Levels().NeedShowWelcomeWnd());
}

TEST_F(LevelProgressTest, EachUnlockGiftIsGivenOnceWhenItsLevelIsReached) {
  // The offered level is capped by the files, so with fewer of them a win could fail to reach the
  // level that brings a gift.
  SupplyLevels(20);
  Levels().SetPrepareLevel(6);
  Levels().Try2AddPropUnlockPresent();
  EXPECT_EQ(Count(Item::Hammer), 0);

  Win(6);
  // Winning level 6 makes 7 the offered level, and 7 is where the hammer unlocks.
  EXPECT_EQ(Count(Item::Hammer), 2) << "the hammer comes with the level that offers it";
  Levels().Try2AddPropUnlockPresent();
  Win(6);
  EXPECT_EQ(Count(Item::Hammer), 2);
  Run("expect save:eliminate.PropUnlockPresent.Hammer true");

  Win(14);
  EXPECT_EQ(Count(Item::LineBooster), 2) << "the line booster comes with the level after the one won";
  EXPECT_EQ(Count(Item::BombBooster), 0);
}

TEST_F(LevelProgressTest, AnOlderRecordOfGiftsKeepsItsEntriesAndGetsTheRestWhenDue) {
  SupplyLevels(41);
  LaunchWith(R"({"lastLevel":40,"maxLevel":40,"PropUnlockPresent":{"Hammer":true}})");
  Levels().SetPrepareLevel(41);
  Levels().Try2AddPropUnlockPresent();
  // The record marks the hammer as given, so it is not given again even though this player owns
  // none.
  EXPECT_EQ(Count(Item::Hammer), 0);
  for (const Item item : {Item::LineBooster, Item::BombBooster, Item::SameBooster, Item::Cross, Item::Glove}) {
    // Each gift missing from the record is made up for in one call, as all their levels lie at or
    // below 41.
    EXPECT_EQ(Count(item), 2) << EnumName(item);
  }
  EXPECT_FALSE(Levels().CheckUnlockCondition(Item::Diamond));
}

TEST_F(LevelProgressTest, AWinCountsTheAttemptsItTookAndALossEndsTheWinStreak) {
  // The start-up sequence, which these services skip.
  RecorderManager& recorders = RecorderManager::Instance();
  recorders.Init();
  AchievementManager::Instance().Init();
  const auto count = [](AchievementTarget target) { return AchievementManager::Instance().GetNum(target); };
  // The records are set by hand to stand for three losses in a row before this win, and for a
  // streak of two wins.
  recorders.SetRecord(RecorderType::Fail_count_continuous, 3, false);
  recorders.SetRecord(RecorderType::Success_count_continuous, 2, false);
  Levels().SetLevelState(true);
  EXPECT_EQ(count(AchievementTarget::Beat_a_puzzle_with_attempts), 4) << "three failures and the win";
  // The achievement takes the recorded streak as it stands; the call adds nothing to it here.
  EXPECT_EQ(count(AchievementTarget::Beat_puzzles_without_a_fail), 2);
  EXPECT_EQ(recorders.GetCount(RecorderType::Fail_count_continuous), 0);
  EXPECT_TRUE(Levels().LastLevelState());

  Levels().SetLevelState(true);
  // The failures were cleared by the first win, so this one took a single attempt, and the higher
  // figure of 4 is kept.
  EXPECT_EQ(count(AchievementTarget::Beat_a_puzzle_with_attempts), 4) << "a win at the first try lowers nothing";

  Levels().SetLevelState(false);
  EXPECT_EQ(recorders.GetCount(RecorderType::Success_count_continuous), 0);
  EXPECT_EQ(count(AchievementTarget::Beat_puzzles_without_a_fail), 0);
  EXPECT_FALSE(Levels().LastLevelState());
}

}  // namespace
}  // namespace Zorvik
