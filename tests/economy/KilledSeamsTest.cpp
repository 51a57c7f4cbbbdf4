// What one action pays and what it grants reach the disk in the frames of that action. Killed between any two frames'
// writes, the game that starts again finds every part of the action or none of it.
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"
#include "economy/promotions/PromotionManager.h"
#include "engine/platform/Files.h"
#include "level/EliminateManager.h"
#include "support/game/KillTest.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

/// One thing that an action changes, as a number read from the game that started again.
struct Part {
  std::string what;
  std::function<int()> read;
};

int Count(Item item) {
  return ItemManager::Instance().GetItemCount(item);
}

int Payments() {
  return CommonData().payCount;
}

int GoodsBought() {
  int bought = 0;
  if (CommonData().goodBuyMap) {
    for (const auto& [good, count] : *CommonData().goodBuyMap) bought += count;
  }
  return bought;
}

int PromotionsBought() {
  int bought = 0;
  for (const auto& [id, info] : PromotionManager::Instance().allPromotionGiftDic) bought += info.getTimes;
  return bought;
}

const std::vector<Part> kPurchaseParts = {
    {"diamonds", [] { return Count(Item::Diamond); }}, {"payments", Payments}, {"goods bought", GoodsBought}};

class KilledSeamsTest : public Drive::KillTest {
protected:
  /// Each kill leaves every part as it was before or as the last launch, which had every write, found it: all of them
  /// as before, or all as after.
  void ExpectAllOrNone(const std::vector<Part>& parts, const std::function<void()>& act) {
    const auto read = [&] {
      std::vector<int> values;
      for (const Part& part : parts) values.push_back(part.read());
      return values;
    };
    const std::vector<int> before = read();
    std::vector<std::vector<int>> launches;
    ForEachKill(act, [&](int, int) {
      Run("hall");
      launches.push_back(read());
    });
    const std::vector<int>& after = launches.back();
    for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_NE(before[i], after[i]) << parts[i].what << " never changed";
    for (const std::vector<int>& launch : launches) {
      std::string asBefore;
      std::string asAfter;
      std::string neither;
      for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string what = fmt::format("{} {}; ", parts[i].what, launch[i]);
        (launch[i] == before[i] ? asBefore : launch[i] == after[i] ? asAfter : neither) += what;
      }
      EXPECT_TRUE(neither.empty() && (asBefore.empty() || asAfter.empty()))
          << "as before: " << asBefore << "as after: " << asAfter << "neither: " << neither;
    }
  }
};

/// The hall's one-time pack, opened from its icon.
constexpr std::string_view kOpenPack = "tap HallView rightOpenArrowBtn\nwait 1\ntap HallView 102/icon\nwait 0.5";
constexpr std::string_view kBuyPack = "tap PromotionPopWindPackView buyBtn\nwait 1";

std::vector<Part> WithPromotion(std::vector<Part> parts) {
  parts.push_back({"promotions bought", PromotionsBought});
  return parts;
}

TEST_F(KilledSeamsTest, AOneTimePromotionBoughtInTheHallAfterABook) {
  Run("native pay success\nbook 1001\nread 1\nhall\nwait 1");
  Run(kOpenPack);
  ExpectAllOrNone(WithPromotion(kPurchaseParts), [&] { Run(kBuyPack); });
}

// A purchase whose payment and goods were kept but whose promotion was not marked bought, as a kill left it before
// the writes of a frame landed together: the start marks it, and counts nothing twice.
TEST_F(KilledSeamsTest, TheStartMarksThePromotionOfAPurchaseItFinds) {
  Run("native pay success\nbook 1001\nread 1\nhall\nwait 1");
  Run(kOpenPack);
  Engine::Files::FinishWrites();
  const std::string unmarked = Engine::Files::Read("promotoion").value();
  const int marked = PromotionsBought();
  Run(kBuyPack);
  const int payments = Payments();
  const int goods = GoodsBought();
  Game().Quit();
  Engine::Files::Write("promotoion", unmarked);
  Game().Launch();
  Run("hall");
  EXPECT_EQ(PromotionsBought(), marked + 1) << "the pack would be offered, and paid for, again";
  EXPECT_EQ(Payments(), payments);
  EXPECT_EQ(GoodsBought(), goods);
  Run("restart\nhall");
  EXPECT_EQ(PromotionsBought(), marked + 1);
}

TEST_F(KilledSeamsTest, AOneTimePromotionBoughtInTheFirstHallOfALaunch) {
  Run("native pay success");
  ComeBackNextDay();
  Run("wait 0.5");
  UI::UIManager::Instance().GetWindow<UI::BaseWindow>("SignView")->Close();
  Run("until window PromotionPopWindPackView\nwait 0.5");
  ExpectAllOrNone(WithPromotion(kPurchaseParts), [&] { Run(kBuyPack); });
}

TEST_F(KilledSeamsTest, AShopPack) {
  Run("native pay success\nhall\ntap HallView diamondAddBtn\nuntil window ShopView\nwait 2");
  std::vector<Part> parts = kPurchaseParts;
  parts.push_back({"unlimited lives", [] { return HeartManager::Instance().State() == HeartState::Infinite; }});
  ExpectAllOrNone(parts, [&] { Run("tap ShopView buyBtn\nwait 1"); });
}

TEST_F(KilledSeamsTest, TheBoostersGivenWhenABoosterUnlocks) {
  Run("hall");
  EliminateManager::Instance().SetLastLevel(6);
  ExpectAllOrNone(
      {{"hammers", [] { return Count(Item::Hammer); }},
       {"unlock mark", [] { return EliminateManager::Instance().AlreadyGivenPropUnlockPresent(Item::Hammer); }}},
      [&] { Run("level 7"); });
}

TEST_F(KilledSeamsTest, ALevelWon) {
  Run("level 1");
  ExpectAllOrNone({{"tickets", [] { return Count(Item::Ticket); }},
                   {"diamonds", [] { return Count(Item::Diamond); }},
                   {"level reached", [] { return EliminateManager::Instance().LastLevel(); }}},
                  [&] { Run("play\nwait 5"); });
}

}  // namespace
}  // namespace Zorvik
