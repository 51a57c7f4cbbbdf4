#include "progress/ProgressTest.h"

namespace Zorvik {
namespace {

using T = TaskTarget;
using R = RecorderType;

// Targets that no shipped task counts: a day that draws them shows that their recorders still reach them.
constexpr std::string_view kRareTasks = R"([
  {"id": 1, "genre": 1, "count": 2, "target": "ChoosePremiumHairstyles", "rewardId": 1013, "rewardCount": 1},
  {"id": 2, "genre": 1, "count": 1, "target": "ReadChapter", "rewardId": 1013, "rewardCount": 1},
  {"id": 3, "genre": 2, "count": 3, "target": "CollectGoldMedals", "rewardId": 1013, "rewardCount": 1},
  {"id": 4, "genre": 4, "count": 3, "target": "CollectGoldMedals", "rewardId": 1013, "rewardCount": 1}
])";

class RareTargetsTest : public ProgressTest {};

TEST_F(RareTargetsTest, APremiumHairstyleCountsAtOnceOnePerChoice) {
  OpenTasks(kRareTasks);
  // The recorder adds one to the task for each choice, whatever amount it is given.
  Recorders().Record(R::Choose_premium_hairstyles, 1, false);
  EXPECT_EQ(TaskOf(T::ChoosePremiumHairstyles).AlreadyCount, 1);
  EXPECT_FALSE(TaskOf(T::ChoosePremiumHairstyles).HasCompeleted);
  Recorders().Record(R::Choose_premium_hairstyles, 3, false);
  EXPECT_EQ(TaskOf(T::ChoosePremiumHairstyles).AlreadyCount, 2);
  EXPECT_TRUE(TaskOf(T::ChoosePremiumHairstyles).HasCompeleted);
  EXPECT_EQ(Recorders().GetCount(R::Choose_premium_hairstyles), 4);
}

TEST_F(RareTargetsTest, GoldMedalsWaitForTheLevelToBeWon) {
  OpenTasks(kRareTasks);
  Run("board 1");
  Tasks().ResetTaskCollection();
  Recorders().Record(R::Collect_gold_medals, 1, false);
  Recorders().Record(R::Collect_gold_medals, 1, false);
  EXPECT_EQ(Tasks().BufferedAmount(T::CollectGoldMedals), 2);
  EXPECT_EQ(TaskOf(T::CollectGoldMedals).AlreadyCount, 0);
  Bus::Publish(ConstDefine::Event_LevelVictory, 0);
  EXPECT_EQ(TaskOf(T::CollectGoldMedals).AlreadyCount, 2);

  // A level given up brings none.
  Run("board 1");
  Tasks().ResetTaskCollection();
  Recorders().Record(R::Collect_gold_medals, 1, false);
  Bus::Publish(ConstDefine::Event_LevelQuit, 0);
  EXPECT_EQ(TaskOf(T::CollectGoldMedals).AlreadyCount, 2);
}

}  // namespace
}  // namespace Zorvik
