/*
 * Plays the economy windows from the hall: lives, the video offer, the chapter gift and the ticket
 * tip. Tests open a window by a tap, a command or a direct call, press its buttons or publish the
 * video's reward event, and compare the managers' counts with what the windows show. Time passes
 * in two ways: Wait runs the game, while Clock moves the time by which lives are counted, so the
 * countdown tests use both.
 */
#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "bridge/ads/AdPage.h"
#include "core/ConstDefine.h"
#include "core/audio/AudioManager.h"
#include "core/config/ConfigManager.h"
#include "core/util/GlobalFunction.h"
#include "drive/Roads.h"
#include "economy/gifts/GiftView.h"
#include "economy/items/ItemChangeReason.h"
#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"
#include "economy/rewards/AdPopBoxView.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Clock.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/input/EventSystem.h"
#include "level/EliminateManager.h"
#include "story/flow/NextChapterView.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

class EconomyWindowsTest : public Drive::GameTest {
protected:
  void SetUp() override { Run("hall"); }
  static HeartManager& Hearts() { return HeartManager::Instance(); }
  static bool IsShown(std::string_view window) { return UI::UIManager::Instance().IsShowWindow(window); }
  static void SetDiamonds(int count) { ItemManager::Instance().SetItemCount(ToInt(Item::Diamond), count); }
  static bool IsActive(std::string_view window, std::string_view node) {
    // Takes the parents into account: a node that is switched on under a panel that is off does
    // not count as active.
    return UI::UIManager::Instance().GetWindow(window)->FindDeep(node)->IsActiveInHierarchy();
  }
  // The refill sits beside the video button while there is a video, and alone otherwise.
  void TapRefill() {
    Run(IsActive("UIHeart", "FullLifeByDiamonds") ? "tap UIHeart FullLifeByDiamonds"
                                                  : "tap UIHeart FullLifeByDiamonds2");
    Wait(1);
  }
  void OpenWithLives(int lives) {
    // The command adds lives, so it gets the difference, which may be negative: going from 5 to 2
    // gives -3.
    Run("give lives " + std::to_string(lives - Hearts().HeartNum()));
    Run("tap HallView hpBtn\nwait 1");
  }
};

TEST_F(EconomyWindowsTest, LivesLostLongBeforeARestartComeBackWithTheRestOfThePeriodShown) {
  Run("give lives -5");
  // A life takes 900 seconds, so 2000 seconds bring 2 lives and leave 900 - 200 = 700 seconds,
  // shown as 00:11:40. The clock is held, so loading and the waits do not eat into the countdown.
  Clock::Hold(Clock::Now() + 2000 * kTicksPerSecond);
  Run("restart\nhall");
  Run("expect HallView/hpText 2\nexpect HallView/timeTxt 00:11:40");
  Run("tap HallView hpBtn\nwait 1");
  Run("expect UIHeart/LifeNum 2\nexpect UIHeart/NextLifeNeedTime 00:11:40");
  EXPECT_TRUE(IsActive("UIHeart", "NoFullLife"));
  // The held clock moves by one second only; the wait gives both windows time to show it.
  Clock::Skip(kTicksPerSecond);
  Wait(1.1f);
  Run("expect UIHeart/NextLifeNeedTime 00:11:39\nexpect HallView/timeTxt 00:11:39");
}

TEST_F(EconomyWindowsTest, UnlimitedLivesShowTheirOwnPanelAndCountDown) {
  Clock::Hold(Clock::Now());
  // Eight times 15 minutes make the two hours shown.
  ItemManager::Instance().AddItemCount(Item::HP_15_MIN, 8, ItemChangeReason::None);
  Run("tap HallView hpBtn\nwait 1");
  Run("expect UIHeart/TitleTxt \"Unlimited Lives\"\nexpect UIHeart/InfiniteLifeTime 02:00:00");
  EXPECT_TRUE(IsActive("UIHeart", "InfiniteLife"));
  EXPECT_TRUE(IsActive("UIHeart", "InfiniteHeartObj"));
  EXPECT_FALSE(IsActive("UIHeart", "HeartObj"));
  EXPECT_FALSE(IsActive("UIHeart", "FullLife"));
  Clock::Skip(kTicksPerSecond);
  Wait(1.1f);
  Run("expect UIHeart/InfiniteLifeTime 01:59:59");
}

TEST_F(EconomyWindowsTest, ARefillWithoutDiamondsOpensTheShopAndChangesNothing) {
  // Three diamonds do not pay for a refill from zero. The refusal has to leave both sides alone:
  // no life added and no diamond taken.
  SetDiamonds(3);
  OpenWithLives(0);
  EXPECT_TRUE(IsActive("UIHeart", "NoFullLife"));
  TapRefill();
  EXPECT_TRUE(IsShown("ShopView"));
  EXPECT_EQ(Hearts().HeartNum(), 0);
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Diamond), 3);
}

TEST_F(EconomyWindowsTest, ARefillAtFourLivesFillsThemAndSwitchesToTheFullPanel) {
  // The one missing life costs 4 of the 10 diamonds. The window stays open, so it has to change
  // its panel and title by itself.
  SetDiamonds(10);
  OpenWithLives(4);
  TapRefill();
  EXPECT_EQ(Hearts().HeartNum(), HeartManager::HEART_MAX);
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Diamond), 6);
  EXPECT_TRUE(IsActive("UIHeart", "FullLife"));
  EXPECT_FALSE(IsActive("UIHeart", "NoFullLife"));
  Run("expect UIHeart/TitleTxt Lives");
}

TEST_F(EconomyWindowsTest, OnlyTheLivesVideoGivesALife) {
  OpenWithLives(2);
  // Rewards of all video pages arrive on the same topic with the page as the value. The lives
  // window has to compare it, or a video watched for something else would give a life.
  Bus::Publish(ConstDefine::Event_SDK_AdReward, std::string(AdPage::kHomepageBox));
  EXPECT_EQ(Hearts().HeartNum(), 2);
  Bus::Publish(ConstDefine::Event_SDK_AdReward, std::string(AdPage::kLifeAddOne));
  EXPECT_EQ(Hearts().HeartNum(), 3);
}

TEST_F(EconomyWindowsTest, AWatchedOfferGrantsItsGiftOnceThroughTheRewardWindow) {
  const int diamonds = ItemManager::Instance().GetItemCount(Item::Diamond);
  GlobalFunction::ShowAdPopBoxView(AdPopBoxType::BookComplete);
  Wait(0.5f);
  Bus::Publish(ConstDefine::Event_SDK_AdReward, std::string(AdPage::kDialogMatchSucc));
  EXPECT_FALSE(IsShown("RewardView")) << "another page's reward";
  Bus::Publish(ConstDefine::Event_SDK_AdReward, std::string(AdPage::kDialogBookComplete));
  Wait(0.5f);
  EXPECT_TRUE(IsShown("RewardView"));
  EXPECT_FALSE(IsShown("AdPopBoxView"));
  EXPECT_GT(ItemManager::Instance().GetItemCount(Item::Diamond), diamonds) << "gift 108 holds diamonds";
  // The same reward reported again must not grant or open anything more: the two windows shown are
  // the hall and RewardView.
  Bus::Publish(ConstDefine::Event_SDK_AdReward, std::string(AdPage::kDialogBookComplete));
  EXPECT_EQ(UI::UIManager::Instance().ShownWindows().size(), 2u);
}

TEST_F(EconomyWindowsTest, AChapterGiftIsGivenOnceAndLeadsToTheNextChapterIfThereIsOne) {
  const int diamonds = ItemManager::Instance().GetItemCount(Item::Diamond);
  // Works on a local ChapterData whose reward is one diamond, so that the grant can be read from a
  // plain count.
  ChapterData chapter = ConfigManager::Instance().GetChapterData(1001, 1);
  chapter.reward = ToInt(Item::Diamond);
  const auto open = [&chapter] {
    const auto view = UI::UIManager::Instance().ShowWindow<UI::GiftView>("GiftView");
    ASSERT_TRUE(view);
    view->SetData(chapter);
  };
  open();
  Run("wait 0.5\nexpect GiftView/numText 1");
  // The button is triggered twice with no frame in between, as in a fast double tap, and only one
  // diamond may come of it.
  UI::UIManager::Instance().GetWindow("GiftView")->FindDeep<Button>("nextBtn")->clicked.Emit();
  UI::UIManager::Instance().GetWindow("GiftView")->FindDeep<Button>("nextBtn")->clicked.Emit();
  Wait(1);
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Diamond), diamonds + 1);
  const auto next = UI::UIManager::Instance().FindWindow<UI::NextChapterView>("NextChapterView");
  ASSERT_TRUE(next && IsShown("NextChapterView"));
  EXPECT_EQ(next->Chapter().chapterID, 2);
  UI::UIManager::Instance().CloseWindow("NextChapterView");
  Wait(1);

  // A next chapter that does not exist still lets the gift be granted; the gift window then closes
  // and nothing follows it.
  chapter.nextID = 999;
  open();
  Run("wait 0.5\ntap GiftView nextBtn\nwait 1");
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Diamond), diamonds + 2);
  EXPECT_FALSE(IsShown("GiftView"));
  EXPECT_FALSE(IsShown("NextChapterView")) << "the book has no such chapter";
}

// The offer box, the opened gift box and the chapter gift answer their buttons without a click; the ticket tip's close
// clicks.
TEST_F(EconomyWindowsTest, OnlyTheButtonsThatSaySoClick) {
  // Counts the sound sources that hold the click clip, passing over empty slots and sources
  // without a clip.
  const auto clicks = [] {
    const auto& sources = AudioManager::Instance().Sources(AudioType::sound);
    return std::ranges::count_if(sources, [](const Ref<AudioSource>& source) {
      return source && source->Clip() && source->Clip()->name == "sound_click";
    });
  };
  ChapterData chapter = ConfigManager::Instance().GetChapterData(1001, 1);
  // Keeps NextChapterView from opening after the gift and getting in the way of the row that
  // follows.
  chapter.nextID = 999;
  // A player this short of diamonds is offered videos.
  SetDiamonds(0);
  Run("native video-ready true\nnative video failure");
  const auto offer = [] { GlobalFunction::ShowAdPopBoxView(AdPopBoxType::BookComplete); };
  struct Case {
    // A std::function and not a plain pointer, because some rows capture the fixture or the
    // chapter.
    std::function<void()> open;
    std::string_view window;
    std::string_view button;
    bool clicks;
  };
  // The one row that clicks comes last. The check asks whether any source holds the click clip, so
  // a click from an earlier row could still be found there and fail a silent one.
  const Case cases[] = {
      {offer, "AdPopBoxView", "closeBtn", false},
      {offer, "AdPopBoxView", "adBtn", false},
      {[this] { Run("open-gift-box 1013 20"); }, "GiftBoxOpenView", "closeBtn", false},
      {[&chapter] { UI::UIManager::Instance().ShowWindow<UI::GiftView>("GiftView")->SetData(chapter); }, "GiftView",
       "nextBtn", false},
      {[] { UI::UIManager::Instance().ShowWindow("TicketTipView"); }, "TicketTipView", "closeBtn", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    c.open();
    Wait(2);
    Run(fmt::format("tap {} {}", c.window, c.button));
    EXPECT_EQ(clicks() > 0, c.clicks) << c.window;
    Wait(2);
    // Takes the window away whatever its button did, so that the next row starts without it.
    UI::UIManager::Instance().CloseWindow(c.window);
    Wait(1);
  }
}

TEST_F(EconomyWindowsTest, TheTicketTipLeadsToTheLevelStartAndAlwaysGivesTheInputBack) {
  EliminateManager::Instance().HadShowUIStart = true;
  UI::UIManager& windows = UI::UIManager::Instance();
  windows.ShowWindow("TicketTipView");
  // What the coupon plays, and whether it loops.
  using Playing = std::pair<std::string, bool>;
  // A missing graphic or an empty track reads as "nothing", which matches neither expected
  // animation.
  const auto coupon = [&]() -> Playing {
    const auto graphic = windows.GetWindow("TicketTipView")->FindDeep("CouponSkeleton")->Get<SkeletonGraphic>();
    if (!graphic || !graphic->Current()) return {"nothing", false};
    return {graphic->Current()->Name(), graphic->Current()->IsLooping()};
  };
  // At 0.3 seconds the entrance plays once and the input is locked; a second later the loop has
  // taken over and taps work again.
  Wait(0.3f);
  EXPECT_FALSE(EventSystem::IsEnabled()) << "while the coupon comes in";
  EXPECT_EQ(coupon(), Playing("animation", false));
  Wait(1);
  EXPECT_TRUE(EventSystem::IsEnabled());
  EXPECT_EQ(coupon(), Playing("animation2", true));
  Run("tap TicketTipView MaskBtn\nuntil window UIStart\nwait 0.5");
  EXPECT_FALSE(IsShown("TicketTipView"));
  EXPECT_TRUE(EventSystem::IsEnabled()) << "the window's close does not keep the input locked";
  windows.CloseWindow("UIStart");
  Wait(1);

  // The second showing is closed by closeBtn, which does not lead to the level start. It also
  // counts towards the day's showings, so without it the next one would not go on by itself.
  windows.ShowWindow("TicketTipView");
  Run("wait 1.5\ntap TicketTipView closeBtn\nwait 1");
  EXPECT_FALSE(IsShown("UIStart"));
  // From the third showing of a day the tip leads straight on.
  windows.ShowWindow("TicketTipView");
  // No button is tapped this time: the tip closes and UIStart opens on their own.
  Wait(1);
  EXPECT_FALSE(IsShown("TicketTipView"));
  EXPECT_TRUE(IsShown("UIStart"));
  EXPECT_TRUE(EventSystem::IsEnabled());
}

TEST_F(EconomyWindowsTest, ATicketTipGoneBeforeItsCouponLandsGivesTheInputBack) {
  UI::UIManager& windows = UI::UIManager::Instance();
  windows.ShowWindow("TicketTipView");
  Wait(0.3f);
  ASSERT_FALSE(EventSystem::IsEnabled());
  // The entrance still holds the lock at this moment. Closing the window has to release it, as
  // otherwise the player would be left in the hall with taps that do nothing.
  windows.CloseWindow("TicketTipView");
  Wait(1);
  EXPECT_FALSE(IsShown("TicketTipView"));
  EXPECT_TRUE(EventSystem::IsEnabled());
}

}  // namespace
}  // namespace Zorvik
