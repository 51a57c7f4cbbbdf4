#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "drive/Roads.h"
#include "economy/promotions/PromotionManager.h"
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
  static int PopUpsShown() { return static_cast<int>(IsShown(kPack)) + static_cast<int>(IsShown(kGems)); }
  static void CloseWindow(std::string_view window) {
    UI::UIManager::Instance().GetWindow<UI::BaseWindow>(window)->Close();
  }
  /// A player who has been to the hall before comes back on a later day.
  void ComeBackNextDay() {
    Drive::FinishLoading(Game());
    UI::UIManager::Instance().GetWindow<UI::BaseWindow>("SignView")->Close(true);
    CommonData().isFirstToHall = false;
    SaveCommonData();
    Clock::Skip(kTicksPerDay);
    Run("restart");
    Drive::FinishLoading(Game());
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
  EXPECT_EQ(PopUpsShown(), 1);
  CloseWindow(kPack);
  Wait(1.5f);
  EXPECT_TRUE(IsShown(kGems));
  EXPECT_FALSE(IsShown(kPack));
  CloseWindow(kGems);
  Wait(2);
  EXPECT_EQ(PopUpsShown(), 0) << "each pop-up comes once in a run";
  EXPECT_EQ(PromotionManager::Instance().showedPopWind.size(), 2u);
}

}  // namespace
}  // namespace Zorvik
