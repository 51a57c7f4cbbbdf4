// What one action pays and what it grants reach the disk in the frames of that action. Killed between any two frames'
// writes, the game that starts again finds every part of the action or none of it.
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/config/ConfigManager.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"
#include "economy/promotions/PromotionManager.h"
#include "economy/promotions/PromotionPopWindow.h"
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
    ExpectAllOrNone(parts, act, true);
  }
  /// The same, killed between any two writes: where a frame's writes land one by one, what they leave must be
  /// finished by the start.
  void ExpectAllOrNoneBetweenWrites(const std::vector<Part>& parts, const std::function<void()>& act) {
    ExpectAllOrNone(parts, act, false);
  }

private:
  void ExpectAllOrNone(const std::vector<Part>& parts, const std::function<void()>& act, bool isFrameWhole) {
    const auto read = [&] {
      std::vector<int> values;
      for (const Part& part : parts) values.push_back(part.read());
      return values;
    };
    const std::vector<int> before = read();
    std::vector<std::vector<int>> launches;
    const auto check = [&](int, int) {
      Run("hall");
      launches.push_back(read());
    };
    isFrameWhole ? ForEachKillBetweenFrames(act, check) : ForEachKill(act, check);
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

protected:
  /// Opens the hall's pop-up of a one-time pack sold in the store.
  static void OpenPackPopUp() {
    for (const auto& [id, gift] : ConfigManager::Instance().promotionGiftDic) {
      if (PromotionGiftType{gift.type} == PromotionGiftType::Free ||
          gift.activeType != ToInt(PromotionActiveType::Hall))
        continue;
      if (PromotionManager::GetGoodDataByPromotion(gift).contentType != 1) continue;
      ASSERT_TRUE(PromotionPopWindow::Open(gift));
      return;
    }
    FAIL() << "no pack is sold in the hall";
  }
};

std::vector<Part> WithPromotion(std::vector<Part> parts) {
  parts.push_back({"promotions bought", PromotionsBought});
  return parts;
}

TEST_F(KilledSeamsTest, AOneTimePromotionBoughtInTheHallAfterABook) {
  Run("native pay success\nbook 1001\nread 1\nhall\nwait 1");
  OpenPackPopUp();
  Run("wait 0.5");
  ExpectAllOrNone(WithPromotion(kPurchaseParts), [&] { Run("tap PromotionPopWindPackView buyBtn\nwait 1"); });
}

TEST_F(KilledSeamsTest, AOneTimePromotionBoughtInTheHallAfterABookIsFinishedByTheStart) {
  Run("native pay success\nbook 1001\nread 1\nhall\nwait 1");
  OpenPackPopUp();
  Run("wait 0.5");
  ExpectAllOrNoneBetweenWrites(WithPromotion(kPurchaseParts),
                               [&] { Run("tap PromotionPopWindPackView buyBtn\nwait 1"); });
}

TEST_F(KilledSeamsTest, AOneTimePromotionBoughtInTheFirstHallOfALaunch) {
  Run("native pay success");
  ComeBackNextDay();
  Run("wait 0.5");
  UI::UIManager::Instance().GetWindow<UI::BaseWindow>("SignView")->Close();
  Run("until window PromotionPopWindPackView\nwait 0.5");
  ExpectAllOrNone(WithPromotion(kPurchaseParts), [&] { Run("tap PromotionPopWindPackView buyBtn\nwait 1"); });
}

TEST_F(KilledSeamsTest, AOneTimePromotionBoughtInTheFirstHallOfALaunchIsFinishedByTheStart) {
  Run("native pay success");
  ComeBackNextDay();
  Run("wait 0.5");
  UI::UIManager::Instance().GetWindow<UI::BaseWindow>("SignView")->Close();
  Run("until window PromotionPopWindPackView\nwait 0.5");
  ExpectAllOrNoneBetweenWrites(WithPromotion(kPurchaseParts),
                               [&] { Run("tap PromotionPopWindPackView buyBtn\nwait 1"); });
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

// The tickets and diamonds of a level won go out in one write, whatever the save layer does with a frame.
TEST_F(KilledSeamsTest, ALevelsRewardsGoOutTogether) {
  Run("level 1");
  ExpectAllOrNoneBetweenWrites(
      {{"tickets", [] { return Count(Item::Ticket); }}, {"diamonds", [] { return Count(Item::Diamond); }}},
      [&] { Run("play\nwait 5"); });
}

}  // namespace
}  // namespace Zorvik
