/*
 * Follows what the hall shows a returning player: the sign-in, then the promotion pop-ups one by
 * one, then the day's tasks. Other tests watch the place for which promotions are currently set
 * up, Hall or Shop, which the shop's banner takes over and has to give back. Most tests begin by
 * coming back on the next day and closing the sign-in, since the pop-ups wait behind it. The waits
 * matter, because windows follow each other after a delay.
 */
#include <algorithm>

#include <fmt/format.h>

#include "core/ConstDefine.h"
#include "core/audio/AudioManager.h"
#include "core/resource/RTemplate.h"
#include "core/save/DataManager.h"
#include "drive/Roads.h"
#include "economy/promotions/ActivityItem.h"
#include "economy/promotions/PromotionBannerView.h"
#include "economy/promotions/PromotionManager.h"
#include "economy/sign/SignManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Clock.h"
#include "support/game/GameTest.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

constexpr std::string_view kPack = "PromotionPopWindPackView";
constexpr std::string_view kGems = "PromotionPopWindGemsView";

class HallPromotionsTest : public Drive::GameTest {
protected:
  static bool IsShown(std::string_view window) { return UI::UIManager::Instance().IsShowWindow(window); }
  // Ranges from 0 to 2, so a result of 1 also proves that the two are not stacked.
  static int PopUpsShown() { return static_cast<int>(IsShown(kPack)) + static_cast<int>(IsShown(kGems)); }
  static void CloseWindow(std::string_view window) {
    UI::UIManager::Instance().GetWindow<UI::BaseWindow>(window)->Close();
  }
};

TEST_F(HallPromotionsTest, TheSignInComesFirstThenOnePopUpAtATimeAndTheShopInBetweenHarmsNothing) {
  ComeBackNextDay();
  ASSERT_TRUE(IsShown("SignView"));
  Wait(2);
  EXPECT_EQ(PopUpsShown(), 0) << "the pop-ups wait for the sign-in";
  CloseWindow("SignView");
  Wait(1.5f);
  ASSERT_TRUE(IsShown(kPack));
  EXPECT_FALSE(IsShown(kGems));

  // The shop's banner opens the shop's place and hands it back, which rebuilds the hall's promotions.
  PromotionManager::Instance().Init(PromotionActiveType::Shop);
  PromotionManager::Instance().Dispose();
  Wait(2);
  // The pack is still open from before the rebuild, and the rebuilt promotions must not put the
  // second pop-up over it.
  EXPECT_EQ(PopUpsShown(), 1);
  CloseWindow(kPack);
  Wait(1.5f);
  EXPECT_TRUE(IsShown(kGems));
  EXPECT_FALSE(IsShown(kPack));
  CloseWindow(kGems);
  Wait(2);
  EXPECT_EQ(PopUpsShown(), 0) << "each pop-up comes once in a run";
  // Both pop-ups are remembered here, though the promotions were rebuilt in between.
  EXPECT_EQ(PromotionManager::Instance().showedPopWind.size(), 2u);
}

TEST_F(HallPromotionsTest, AHallIconClicksAndOpensItsGiftsPopUp) {
  ComeBackNextDay();
  CloseWindow("SignView");
  // Both automatic pop-ups are let through first, so that the one counted after the tap can only
  // come from the icon.
  for (const std::string_view popUp : {kPack, kGems}) {
    Wait(1.5f);
    ASSERT_TRUE(IsShown(popUp));
    CloseWindow(popUp);
  }
  Wait(2);
  const std::vector<PromotionData> gifts = ActivityItem::GetHallGifts();
  ASSERT_FALSE(gifts.empty());
  // The clip is cached, so the sources that play it can be told apart from the window's own sounds.
  const auto click = AudioManager::Instance().PlayAudio("sound_click", false, false);
  // Counts the sound sources that hold the click's clip, which shows how many clicks are in play
  // at the moment.
  const auto clicks = [&click] {
    return std::ranges::count(AudioManager::Instance().Sources(AudioType::sound), click,
                              [](const Ref<AudioSource>& source) { return source->Clip(); });
  };
  Run("tap HallView rightOpenArrowBtn");
  // The clip fetched above and the arrow's tap can still be sounding. Waiting them out, for at
  // most 300 frames, leaves the next count to the icon alone.
  for (int frame = 0; frame < 300 && clicks() > 0; ++frame) Step();
  ASSERT_EQ(clicks(), 0);
  Run(fmt::format("tap HallView {}/icon", gifts.front().id));
  EXPECT_EQ(PopUpsShown(), 1);
  EXPECT_EQ(clicks(), 1);
}

TEST_F(HallPromotionsTest, TheDaysTasksAreDrawnWhenAPopUpHasClosed) {
  ComeBackNextDay();
  int draws = 0;
  // Declared after the counter it feeds, so the subscription ends before the counter does.
  Scope listener;
  Bus::Subscribe(listener, ConstDefine::Event_DailyTaskRefresh, [&draws] { ++draws; });
  CloseWindow("SignView");
  Wait(1.5f);
  ASSERT_TRUE(IsShown(kPack));
  Wait(2);
  EXPECT_EQ(draws, 0) << "not over a pop-up";
  CloseWindow(kPack);
  // Short enough to look into the gap between the two pop-ups: the next one has not opened yet,
  // but the tasks must already be drawn.
  Wait(0.3f);
  EXPECT_FALSE(IsShown(kGems));
  EXPECT_EQ(draws, 1);
}

TEST_F(HallPromotionsTest, ANewDayWhileTheHallIsShownOpensTheSignInOnce) {
  // A new player starts in the first book; the hall comes after it.
  Drive::GoToHall(Game());
  if (IsShown("SignView")) CloseWindow("SignView");
  Wait(1);
  // Today's sign-in is used up first, so the event published next has no reason to open the
  // window.
  ASSERT_TRUE(SignManager::Instance().SignIn(SignManager::kNextDay, 1));
  Bus::Publish(ConstDefine::Event_StartNewDay, "");
  EXPECT_FALSE(IsShown("SignView")) << "the same day";
  Clock::Skip(kTicksPerDay);
  // Published twice because the timer repeats the event after midnight, and the repeat has to be
  // harmless.
  for (int call = 0; call < 2; ++call) Bus::Publish(ConstDefine::Event_StartNewDay, "");
  Step();
  EXPECT_TRUE(IsShown("SignView"));
  // Opening the window does not itself use up the new day's sign-in.
  EXPECT_TRUE(SignManager::Instance().IsCanSignIn());
}

TEST_F(HallPromotionsTest, TheShopBannerShowsTheOpenGiftsAndHandsThePlaceBackHoweverItGoes) {
  ComeBackNextDay();
  UI::UIManager::Instance().GetWindow<UI::BaseWindow>("SignView")->Close(true);
  auto& promotions = PromotionManager::Instance();
  const Ref<Node> hall = UI::UIManager::Instance().GetWindow<UI::BaseWindow>("HallView")->GetNode();
  // The first pass closes the banner through its own method; the second destroys the node without
  // that call, as happens when its parent goes.
  for (const bool isClosedByShop : {true, false}) {
    // Sets the hall's promotions up anew, so each pass starts from the same place.
    promotions.Init(PromotionActiveType::Hall);
    const Ref<Node> banner = RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "PromotionBannerView", hall);
    const Ref<UI::PromotionBannerView> view = banner->Get<UI::PromotionBannerView>();
    view->Init();
    EXPECT_EQ(promotions.promotionActiveType, PromotionActiveType::Shop);
    Wait(1.5f);
    // The free gift and the two hall offers; the shop's own offer needs a second visit.
    EXPECT_EQ(view->CardCount(), isClosedByShop ? 3 : 4);
    EXPECT_EQ(banner->FindDeep("bannerScroll")->Find("content")->Children().front()->Name(), "101");
    isClosedByShop ? view->OnClose() : banner->Destroy();
    Step(2);
    EXPECT_EQ(promotions.promotionActiveType, PromotionActiveType::Hall);
    // Still alive only if closing did not remove the node; otherwise a second banner would join it
    // in the next pass.
    if (banner) banner->Destroy();
  }
}

TEST_F(HallPromotionsTest, TheShopCarriesTheBannerAndHandsThePlaceBackHoweverItCloses) {
  ComeBackNextDay();
  UI::UIManager::Instance().GetWindow<UI::BaseWindow>("SignView")->Close(true);
  auto& promotions = PromotionManager::Instance();
  // One pass closes the window through its own method, the other through the manager by name. Both
  // routes have to give the place back.
  for (const bool isClosedByItself : {true, false}) {
    UI::UIManager::Instance().ShowWindow("ShopView");
    Wait(1.5f);
    const auto shop = UI::UIManager::Instance().GetWindow<UI::BaseWindow>("ShopView");
    const Ref<Node> content = shop->FindDeep("content");
    // The banner is expected as the first child of the shop's list, so the lookup comes back empty
    // if another entry stands before it.
    const Ref<UI::PromotionBannerView> view = content->Children().front()->Get<UI::PromotionBannerView>();
    ASSERT_TRUE(view) << "the banner heads the shop's list";
    EXPECT_EQ(promotions.promotionActiveType, PromotionActiveType::Shop);
    EXPECT_GT(view->CardCount(), 0);
    isClosedByItself ? shop->Close() : UI::UIManager::Instance().CloseWindow("ShopView");
    // The place is checked two frames after closing, so the return need not happen within the
    // call.
    Step(2);
    EXPECT_EQ(promotions.promotionActiveType, PromotionActiveType::Hall);
  }
}

}  // namespace
}  // namespace Zorvik
