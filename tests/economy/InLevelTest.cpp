// The economy's windows over a level: where rewards fly, and where the offer and lives windows lead.

#include "bridge/ads/AdPage.h"
#include "core/ConstDefine.h"
#include "core/app/SceneLoader.h"
#include "core/util/GlobalFunction.h"
#include "economy/items/ItemManager.h"
#include "economy/rewards/AdPopBoxView.h"
#include "economy/rewards/ItemFlyView.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/Files.h"
#include "level/EliminateManager.h"
#include "level/windows/QuitPopSecond.h"
#include "level/windows/UIAddStep.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "support/game/LevelTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

/// The video offers at a level's end, and the window each leads on to.
struct Offer {
  AdPopBoxType type;
  // Payload of the ad events the tests publish themselves, so it has to name the page of the same
  // offer as `type`.
  std::string_view page;
  // Name of the window expected once the offer is over: `UIReward` after a win, `UIStart` after a
  // failure.
  std::string_view next;
};
constexpr Offer kOffers[] = {{AdPopBoxType::MatchScucc, AdPage::kDialogMatchSucc, "UIReward"},
                             {AdPopBoxType::MatchFail, AdPage::kDialogMatchFail, "UIStart"}};

class InLevelTest : public LevelTest {
protected:
  /// The player has seen the level start window before, so that the way back leads there.
  void StartSeasoned() {
    Start(Sketch{.rows = {"0 1 2", "1 2 0"}, .moves = 3});
    EliminateManager::Instance().HadShowUIStart = true;
  }
  void RunOutOfMoves() {
    // The failure is set directly instead of being played out, so the three moves of the sketch
    // need not be spent first.
    Managers::stateManager->ChangeState(LevelState::Fail, FailReason::Step_WentOff);
    Run("until window UIAddStep\nwait 0.5");
  }
};

TEST_F(InLevelTest, ADiamondEarnedOverTheGiveUpPanelFliesToItsCoin) {
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}, .moves = 3});
  Run("show UILevelPanel");
  RunOutOfMoves();
  // The first offer is free and has no second stage.
  Run("tap UIAddStep Continue1Btn\nuntil closed UIAddStep\nwait 1");
  RunOutOfMoves();
  // Zero stands for "no counter to fly to". Checked before the tap, it shows that the position
  // found later comes from the panel that the tap opens.
  EXPECT_EQ(UI::ItemFlyView::CounterPosition(ToInt(Item::Diamond)), Vec3(0)) << "no panel yet";
  Run("tap UIAddStep CloseBtn\nwait 1");
  const auto window = UI::UIManager::Instance().FindWindow<UI::UIAddStep>("UIAddStep");
  ASSERT_TRUE(window && window->QuitPopSecond());
  const Vec3 coin = window->QuitPopSecond()->GetCoinPos();
  // Without this check the comparison below would also hold if both positions were zero.
  EXPECT_NE(coin, Vec3(0));
  EXPECT_EQ(UI::ItemFlyView::CounterPosition(ToInt(Item::Diamond)), coin);
  // The panel gives a target for diamonds only; another item still gets zero.
  EXPECT_EQ(UI::ItemFlyView::CounterPosition(ToInt(Item::Hammer)), Vec3(0));
}

// A kill while the diamond flies, or the window closed under it, must not lose a video that was watched.
TEST_F(InLevelTest, ADiamondEarnedOverTheGiveUpPanelIsSavedWithTheVideosAnswer) {
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}, .moves = 3});
  Run("show UILevelPanel");
  RunOutOfMoves();
  Run("tap UIAddStep Continue1Btn\nuntil closed UIAddStep\nwait 1");
  RunOutOfMoves();
  // Videos are offered to a player short of diamonds.
  ItemManager::Instance().SetItemCount(ToInt(Item::Diamond), 10);
  Run("native video-ready true\nnative video success\ntap UIAddStep CloseBtn\nwait 1");
  // The baseline is taken after the panel has opened and before the video, so the difference below
  // is the video's reward alone.
  const int diamonds = ItemManager::Instance().GetItemCount(Item::Diamond);
  // Reads the count from the file rather than from `ItemManager`, whose number in memory would not
  // show whether the reward had been written.
  const auto saved = [] {
    return Engine::JsonValue::Parse(Engine::Files::Read("item").value(), "item")
        .FindPath("itemDic.1013.RemainCount")
        ->AsInt();
  };
  // Stops at the reward event itself, with no extra wait, so the file is examined while the
  // diamond may still be flying. From 10 diamonds it must already hold 11.
  Run("tap UIAddStep AdBtn\nuntil topic Event_SDK_AdReward");
  EXPECT_EQ(saved(), diamonds + 1);
  Wait(2);
  // Once the flight has had time to end the count is still one higher: landing must not add the
  // diamond a second time.
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Diamond), diamonds + 1);
}

TEST_F(InLevelTest, AnOfferClosedWithoutAVideoLeadsOnAsItsLevelEnded) {
  for (const Offer& c : kOffers) {
    StartSeasoned();
    // With no video ready, closing the ad has to lead on. With one ready the box would stay, as
    // the next test shows.
    Run("native video-ready false");
    GlobalFunction::ShowAdPopBoxView(c.type);
    Wait(0.5f);
    // Published by hand in place of the native layer's answer, so no video has to run.
    Bus::Publish(ConstDefine::Event_SDK_AdClose, std::string(c.page));
    Wait(1);
    EXPECT_FALSE(UI::UIManager::Instance().IsShowWindow("AdPopBoxView")) << c.page;
    EXPECT_TRUE(UI::UIManager::Instance().IsShowWindow(c.next)) << c.page;
    UI::UIManager::Instance().CloseWindow(std::string(c.next));
  }
}

TEST_F(InLevelTest, TheOffersVideoButtonIsLaidOutForItsPageAndAClosedVideoLeavesItForAnotherTry) {
  StartSeasoned();
  // Few diamonds, so that the native layer is asked for a video at all.
  ItemManager::Instance().SetItemCount(ToInt(Item::Diamond), 0);
  // The ready pass comes first and leaves the box open with `UIReward` hidden. The second pass
  // shows the offer again without a video, and the same close event now shuts the box and opens
  // `UIReward`.
  for (const bool isReady : {true, false}) {
    Run(fmt::format("native video-ready {}", isReady));
    GlobalFunction::ShowAdPopBoxView(AdPopBoxType::MatchScucc);
    Wait(0.5f);
    const auto box = UI::UIManager::Instance().FindWindow<UI::AdPopBoxView>("AdPopBoxView");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetNode().FindDeep("adBtn")->IsActiveInHierarchy(), isReady);
    Bus::Publish(ConstDefine::Event_SDK_AdClose, std::string(AdPage::kDialogMatchSucc));
    Wait(1);
    EXPECT_EQ(UI::UIManager::Instance().IsShowWindow("AdPopBoxView"), isReady) << "stays only while a video is left";
    EXPECT_EQ(UI::UIManager::Instance().IsShowWindow("UIReward"), !isReady);
  }
}

TEST_F(InLevelTest, AWatchedOfferLeadsOnOnlyWhenItsRewardCloses) {
  for (const Offer& c : kOffers) {
    StartSeasoned();
    GlobalFunction::ShowAdPopBoxView(c.type);
    Wait(0.5f);
    Bus::Publish(ConstDefine::Event_SDK_AdReward, std::string(c.page));
    Wait(1);
    EXPECT_TRUE(UI::UIManager::Instance().IsShowWindow("RewardView")) << c.page;
    // The next window must wait behind the reward; opening both at once would pass the final check
    // but fail here.
    EXPECT_FALSE(UI::UIManager::Instance().IsShowWindow(c.next)) << c.page;
    Run("tap RewardView rewardBtn\nuntil closed RewardView\nwait 1");
    EXPECT_TRUE(UI::UIManager::Instance().IsShowWindow(c.next)) << c.page;
    UI::UIManager::Instance().CloseWindow(std::string(c.next));
  }
}

TEST_F(InLevelTest, ClosingTheLivesWindowInALevelLeadsToTheStartOrOutOfTheLevel) {
  StartSeasoned();
  UI::UIManager::Instance().ShowWindow("UIHeart");
  Run("wait 1\ntap UIHeart CloseBtn\nwait 1");
  EXPECT_TRUE(UI::UIManager::Instance().IsShowWindow("UIStart"));
  EXPECT_FALSE(UI::UIManager::Instance().IsShowWindow("UIHeart"));
  // Closed so that the last check of the test cannot be met by a window left over from this first
  // half.
  UI::UIManager::Instance().CloseWindow("UIStart");

  // The second half takes the lives away, so the same close button has to leave the level instead
  // of offering a start. The longer wait below gives the scene time to change.
  Run("give lives -5");
  UI::UIManager::Instance().ShowWindow("UIHeart");
  Run("wait 1\ntap UIHeart CloseBtn\nwait 4");
  EXPECT_NE(SceneLoader::Instance().CurrentSceneType(), SceneType::LevelScene);
  EXPECT_FALSE(UI::UIManager::Instance().IsShowWindow("UIStart"));
}

}  // namespace
}  // namespace Zorvik
