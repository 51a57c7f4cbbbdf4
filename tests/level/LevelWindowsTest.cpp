/*
 * Pins down the rules of the extra-moves offer, the unlock levels of boosters, and the goal
 * counters of the level panel. The offer and unlock rules are static lookups that need no level,
 * while the panel test starts a small level and reaches its panel through the goal manager.
 */
#include "level/hud/UILevelPanel.h"
#include "level/windows/UIAddStep.h"
#include "match3/rules/goals/GoalManager.h"
#include "support/engine/EngineTest.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;
using testing::Pair;

using OfferRulesTest = EngineTest;

TEST_F(OfferRulesTest, TheFirstOfferIsFreeThenSixteenThenTwenty) {
  EXPECT_EQ(UIAddStep::GetAddStepPrice(0, true), 0);
  // The flag wins over the count: with 3 it is still free.
  EXPECT_EQ(UIAddStep::GetAddStepPrice(3, true), 0);
  EXPECT_EQ(UIAddStep::GetAddStepPrice(0, false), 16);
  EXPECT_EQ(UIAddStep::GetAddStepPrice(1, false), 20);
  // The price stops rising after the first step: 1 and 7 both give 20.
  EXPECT_EQ(UIAddStep::GetAddStepPrice(7, false), 20);
}

TEST_F(OfferRulesTest, BonusPiecesComeFromTheSecondPurchaseOn) {
  // Asked with the purchases before this one: the first brings nothing.
  EXPECT_TRUE(UIAddStep::GetPropAward(0).empty());
  // A count below zero brings nothing, like zero.
  EXPECT_TRUE(UIAddStep::GetPropAward(-1).empty());
  EXPECT_THAT(UIAddStep::GetPropAward(1), ElementsAre(Pair(0, 1)));
  EXPECT_THAT(UIAddStep::GetPropAward(2), ElementsAre(Pair(2, 1)));
  EXPECT_THAT(UIAddStep::GetPropAward(3), ElementsAre(Pair(0, 1), Pair(2, 1)));
  // The list stops growing at three, so 9 gives the same as 3.
  EXPECT_THAT(UIAddStep::GetPropAward(9), ElementsAre(Pair(0, 1), Pair(2, 1)));
}

TEST_F(OfferRulesTest, OnlyTheThreeInLevelBoostersHaveAnUnlockLevel) {
  EXPECT_EQ(UI::UILevelPanel::GetPropUnlockDict(Item::Hammer), 7);
  EXPECT_EQ(UI::UILevelPanel::GetPropUnlockDict(Item::Cross), 30);
  EXPECT_EQ(UI::UILevelPanel::GetPropUnlockDict(Item::Glove), 35);
  // An item without an unlock level gives -1.
  EXPECT_EQ(UI::UILevelPanel::GetPropUnlockDict(Item::LineBooster), -1);
}

using LevelPanelTest = LevelTest;

TEST_F(LevelPanelTest, GoalItemsCountDownToTheirTickAndUpAgain) {
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}, .goals = "[target_s0]2[target_s0]"});
  const Ref<UI::UILevelPanel> panel = Managers::goalManager->TopUI();
  ASSERT_TRUE(panel);
  const GoalType goal = Managers::goalManager->Counts().begin()->first;
  EXPECT_EQ(panel->ShownCount(goal), 2);
  panel->Collect(goal);
  EXPECT_EQ(panel->ShownCount(goal), 1);
  panel->Collect(goal);
  // One more than the goal asks for: the count behind the display goes 2, 1, 0, -1, while the
  // panel shows no less than 0.
  panel->Collect(goal);
  EXPECT_EQ(panel->ShownCount(goal), 0);
  panel->AddCount(goal);
  EXPECT_EQ(panel->ShownCount(goal), 0) << "one up from below zero is still nothing to show";
  // The overshoot was kept, so the first AddCount only brings -1 back to 0 and this one shows 1.
  panel->AddCount(goal);
  EXPECT_EQ(panel->ShownCount(goal), 1);
  EXPECT_EQ(panel->GetTargetPosition(GoalType::bottle), Vec3{}) << "a goal without an item";
}

}  // namespace
}  // namespace Zorvik
