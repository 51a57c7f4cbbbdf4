#include "core/ConstDefine.h"
#include "drive/Roads.h"
#include "economy/items/ItemManager.h"
#include "level/EliminateManager.h"
#include "support/game/GameTest.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

/// A player past the first levels comes back on a later day, when the hall offers its promotions, and plays.
class QuitOfferTest : public Drive::GameTest {
protected:
  void SetUp() override { ComeBackNextDay(); }
  /// The names of the offer's row, as it shows them from left to right.
  static std::vector<std::string> Row(std::string_view window) {
    std::vector<std::string> names;
    const auto group = UI::UIManager::Instance().GetWindow(window)->GetNode().FindDeep("HorzontalGroup");
    for (const Ref<Node>& child : group->Children()) {
      if (child->IsActive()) names.push_back(child->Name());
    }
    return names;
  }
};

TEST_F(QuitOfferTest, TheRowHoldsTheLevelGiftThenTheHallsPromotionsAndABoughtPackLeavesIt) {
  Run("level 3\nwait 1\ntap UILevelPanel SettingBtn\ntap UILevelPanel QuitBtn\nuntil window UIGameOver\nwait 0.5");
  ASSERT_GT(EliminateManager::Instance().MaxLevel(), 1) << "past the first level, the level gift shows";
  Run("tap UIGameOver YesBtn\nwait 1");
  // The free gift and the shop's own promotion stay away.
  EXPECT_THAT(Row("UIGameOver"), ElementsAre("LevelGiftBtn", "102", "103"));

  const int diamonds = ItemManager::Instance().GetItemCount(Item::Diamond);
  Run(R"(native pay never
         tap UIGameOver 102/icon
         wait 0.5
         tap PromotionPopWindPackView buyBtn
         native send OnPayCallback 0,zorvik.promo.lanterneve
         wait 1)");
  EXPECT_THAT(Row("UIGameOver"), ElementsAre("LevelGiftBtn", "103"));
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Diamond), diamonds + 500) << "the pack is granted once";

  // The shop hides the level gift, and closing it brings it back in its place.
  Bus::Publish(ConstDefine::Event_ShowShopView, true);
  EXPECT_THAT(Row("UIGameOver"), ElementsAre("103"));
  Bus::Publish(ConstDefine::Event_ShowShopView, false);
  EXPECT_THAT(Row("UIGameOver"), ElementsAre("LevelGiftBtn", "103"));
}

}  // namespace
}  // namespace Zorvik
