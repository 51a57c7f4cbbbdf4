/*
 * Checks how rewards are handed over and shown: GlobalFunction::ShowGiftBox grants a bundle at
 * once, the RewardView window then plays a gift box and flies the icons to their counters, and the
 * new count is announced on landing. Each test starts in the hall with the fixture already
 * listening for diamond announcements, lets game time pass with Wait, and looks at counts, events,
 * nodes and windows. Order matters inside a test, since the same call is often judged both before
 * and after its animation.
 */
#include "economy/rewards/RewardView.h"

#include "core/ConstDefine.h"
#include "core/config/ShopRecords.h"
#include "core/util/GlobalFunction.h"
#include "drive/Roads.h"
#include "economy/items/ItemChangeReason.h"
#include "economy/items/ItemManager.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/animation/skeleton/TrackEntry.h"
#include "engine/ui/canvas/Canvas.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

class RewardViewTest : public Drive::GameTest {
protected:
  void SetUp() override {
    // The hall comes first, so announced_ holds only the diamond changes made after it has opened.
    Run("hall");
    Bus::Subscribe(listener_, ConstDefine::Event_DiamondChange, [this](int count) { announced_.push_back(count); });
  }
  static int Count(Item item) { return ItemManager::Instance().GetItemCount(item); }
  static bool IsShown() { return UI::UIManager::Instance().IsShowWindow("RewardView"); }

  Scope listener_;
  // Diamond counts in the order they were announced; empty means that no diamond icon has landed
  // yet.
  std::vector<int> announced_;
};

// Cells lie 224 apart across and 304 apart upwards, centred on zero. In a row of four, index 0 is
// at (0 - 1.5) * 224 = -336 and index 3 at 336; with two rows, row 0 is at -152 and row 1 at 152.
// A lone cell in a lone row lands on the origin.
TEST_F(RewardViewTest, CellsSitInRowsOfFourCentredWithTheFirstRowLowest) {
  struct Case {
    int index, rowSize, row, rows;
    float x, y;
  };
  for (const Case& c : {Case{0, 4, 0, 2, -336, -152}, Case{1, 4, 0, 2, -112, -152}, Case{3, 4, 0, 2, 336, -152},
                        Case{0, 1, 1, 2, 0, 152}, Case{0, 1, 0, 1, 0, 0}}) {
    const Vec3 target = UI::RewardView::CellTarget(c.index, c.rowSize, c.row, c.rows);
    EXPECT_FLOAT_EQ(target.x, c.x) << c.index << " of row " << c.row;
    EXPECT_FLOAT_EQ(target.y, c.y) << c.index << " of row " << c.row;
  }
}

TEST_F(RewardViewTest, AClosedBoxDropsInHopsAndThrowsOffItsLidWhenTapped) {
  // The false leaves the box closed, so it enters and then jumps until it is tapped.
  GlobalFunction::ShowGiftBox(OrderedMap<int, int>{{ToInt(Item::Ticket), 1}}, false, ItemChangeReason::Reward);
  const auto box = UI::UIManager::Instance().FindWindow("RewardView")->FindDeep<SkeletonGraphic>("giftSkeleton");
  // A skeleton with nothing playing has no current track, so its name reads as an empty string.
  const auto playing = [&box] { return box->Current() ? box->Current()->Name() : std::string(); };
  Wait(0.1f);
  EXPECT_EQ(playing(), "act_enter");
  Wait(1);
  EXPECT_EQ(playing(), "act_jump");
  Run("tap RewardView rewardBtn");
  EXPECT_EQ(playing(), "act_exit");
  // The node has to stay active while act_exit plays, or the lid's flight would not be seen; it is
  // switched off about a second later.
  EXPECT_TRUE(box->GetNode().IsActive());
  Wait(1.1f);
  EXPECT_FALSE(box->GetNode().IsActive()) << "gone a second after it opened";
}

TEST_F(RewardViewTest, ABoxOpenedAtOnceThrowsOffItsLidWithAPopAndFireworksGoOffBelowTheMiddle) {
  GlobalFunction::ShowGiftBox(OrderedMap<int, int>{{ToInt(Item::Ticket), 1}}, true, ItemChangeReason::Reward);
  const Ref<Node> window = UI::UIManager::Instance().FindWindow("RewardView")->GetNode();
  const auto box = window->FindDeep<SkeletonGraphic>("giftSkeleton");
  // Looks at direct children only and compares the start of the name, so a suffix on an effect's
  // node does no harm. The result is an empty Ref when nothing matches.
  const auto childNamed = [](const Node& parent, std::string_view prefix) {
    Ref<Node> found;
    for (const Ref<Node>& child : parent.Children()) {
      if (child->Name().starts_with(prefix)) found = child;
    }
    return found;
  };
  EXPECT_TRUE(box->GetNode().IsActive());
  EXPECT_EQ(box->Current() ? box->Current()->Name() : std::string(), "act_exit");
  EXPECT_TRUE(childNamed(box->GetNode(), "effect_GiftBox_pop"));
  const Ref<Node> fireworks = childNamed(*window, "effect_fireworks");
  ASSERT_TRUE(fireworks);
  EXPECT_EQ(fireworks->LocalPosition(), Vec3(0, -300, 0));
  Wait(1.1f);
  EXPECT_FALSE(box->GetNode().IsActive()) << "gone a second after it opened";
}

TEST_F(RewardViewTest, ItsCountersAndTheirLandingPlacesLieOverTheHalls) {
  GlobalFunction::ShowGiftBox(OrderedMap<int, int>{{ToInt(Item::Diamond), 5}}, true, ItemChangeReason::Reward);
  Wait(0.5f);
  // Screen points can be compared although the two nodes hang in different windows with different
  // parents.
  const auto at = [](std::string_view window, std::string_view name) {
    return Canvas::LocalToScreen(*UI::UIManager::Instance().GetWindow(window)->FindDeep(name));
  };
  struct Pair {
    std::string_view reward, hall;
  };
  for (const auto& [reward, hall] :
       {Pair{"diamondCounter", "diamondCounter"}, Pair{"ticketCounter", "ticketCounter"},
        Pair{"diamondText", "diamondText"}, Pair{"ticketText", "ticketText"}, Pair{"diamondPoint", "diamondIconTrans"},
        Pair{"ticketPoint", "ticketIconTrans"}}) {
    // Less than one unit apart, or the icons would seem to land beside the hall's counters once
    // the reward window is gone.
    EXPECT_LT(glm::distance(at("RewardView", reward), at("HallView", hall)), 1) << reward;
  }
}

TEST_F(RewardViewTest, GrantsAtOnceAndAnnouncesTheCountOnlyWhenTheIconLands) {
  const int before = Count(Item::Diamond);
  GlobalFunction::ShowGiftBox(OrderedMap<int, int>{{ToInt(Item::Diamond), 50}, {ToInt(Item::Hammer), 2}}, true,
                              ItemChangeReason::Reward);
  // The count and the save already hold the diamonds while the icon is still to fly, so the grant
  // does not hang on the animation. Only the diamond topic is heard, so the two hammers leave no
  // entry.
  EXPECT_EQ(Count(Item::Diamond), before + 50);
  Run("expect save:item.itemDic.1013.RemainCount " + std::to_string(before + 50));
  EXPECT_TRUE(announced_.empty());
  Wait(4);
  EXPECT_THAT(announced_, ElementsAre(before + 50));
  EXPECT_FALSE(IsShown());
}

TEST_F(RewardViewTest, ASecondBundleIsGrantedOnItsOwnAndShownAfterTheFirst) {
  const int diamonds = Count(Item::Diamond);
  const int tickets = Count(Item::Ticket);
  GlobalFunction::ShowGiftBox(OrderedMap<int, int>{{ToInt(Item::Diamond), 10}}, true, ItemChangeReason::Reward);
  GlobalFunction::ShowGiftBox(OrderedMap<int, int>{{ToInt(Item::Ticket), 3}}, true, ItemChangeReason::Reward);
  EXPECT_EQ(Count(Item::Diamond), diamonds + 10);
  EXPECT_EQ(Count(Item::Ticket), tickets + 3);
  // The first bundle is over by now and the second is not; after 7 seconds both are. The counts
  // are then read again to show that the display grants nothing a second time.
  Wait(3.5f);
  EXPECT_TRUE(IsShown()) << "the second bundle is on show";
  Wait(3.5f);
  EXPECT_FALSE(IsShown());
  EXPECT_EQ(Count(Item::Diamond), diamonds + 10);
  EXPECT_EQ(Count(Item::Ticket), tickets + 3);
}

TEST_F(RewardViewTest, AWaitingBundleKeepsItsOwnReasonAndWaitsForItsOwnTap) {
  std::vector<int> closings;
  Bus::Subscribe(listener_, ConstDefine::Event_OnRewardViewClosed,
                 [&closings](int reason) { closings.push_back(reason); });
  GlobalFunction::ShowGiftBox(OrderedMap<int, int>{{ToInt(Item::Ticket), 1}}, true, ItemChangeReason::DailyTaskReward,
                              ShowRewardViewReason::DailyTaskPopBox);
  // This call names no ShowRewardViewReason, so its closing has to report None and not the
  // DailyTaskPopBox of the bundle before it.
  GoodData good;
  good.rewards[0] = {.id = ToInt(Item::Diamond), .count = 7};
  GlobalFunction::ShowGiftBox(good, true, ItemChangeReason::ShopBuy);
  Wait(4);
  EXPECT_THAT(closings, ElementsAre(ToInt(ShowRewardViewReason::DailyTaskPopBox)));
  // The first bundle flew and closed by itself within four seconds; four more show that the good's
  // bundle does not.
  Wait(4);
  ASSERT_TRUE(IsShown()) << "a good's rewards fly on a tap only";
  Run("tap RewardView rewardBtn\nwait 2");
  EXPECT_FALSE(IsShown());
  EXPECT_THAT(closings, ElementsAre(ToInt(ShowRewardViewReason::DailyTaskPopBox), ToInt(ShowRewardViewReason::None)));
}

TEST_F(RewardViewTest, AnEmptyBundleClosesAtOnce) {
  // Id 0 is no item, so the count of 5 beside it gives the window nothing to show.
  GlobalFunction::ShowGiftBox(OrderedMap<int, int>{{0, 5}}, true, ItemChangeReason::Reward);
  Wait(1);
  EXPECT_FALSE(IsShown());
}

TEST_F(RewardViewTest, ALandingIsReportedEvenIfTheFlightsWindowClosesFirst) {
  int landings = 0;
  GlobalFunction::ShowItemFlyAnimation(ToInt(Item::Diamond), Vec3(0), Vec3(1), 0.21f, Owner::Run(),
                                       [&landings] { ++landings; });
  // The window goes before the 0.21-second flight can end. The callback still has to run, and the
  // second wait shows that it runs only once.
  UI::UIManager::Instance().CloseWindow("ItemFlyView");
  Wait(1);
  EXPECT_EQ(landings, 1);
  Wait(1);
  EXPECT_EQ(landings, 1);
}

}  // namespace
}  // namespace Zorvik
