// What the player chooses or pays for, and what it buys, are kept in different files: whatever the moment of a kill,
// the game that starts again has either both or neither, and once the story has gone on, both.
#include <filesystem>
#include <fstream>

#include "characters/RoleServerData.h"
#include "core/save/DataManager.h"
#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"
#include "economy/pay/PayManager.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "support/game/KillTest.h"

namespace Zorvik {
namespace {

using StoryModel::StoryManager;

constexpr int kFirstBook = 1001;
constexpr int kHeroine = 1;
constexpr int kPricedBook = 1002;
constexpr std::string_view kName = "Ada";

// Book 1002 in two chapters: the first holds a choice at a price, the second costs a ticket.
constexpr std::string_view kPricedChapter = R"({10}
[scene 202_1]
"The clock struck eleven."
{
"Which way home?"
"By the river."[choice1 20]
"Over the bridge."[choice2 20]
}
{0}

{20}
[scene 202_1]
"The square emptied."[jump 2010]
{0}
)";
constexpr std::string_view kSecondChapter = "{10}\n[scene 202_1]\n\"Midnight came.\"[jump -1]\n{0}\n";
constexpr std::string_view kPayNodes = R"([{"pay_point": "1002_1_10_20_2", "diamond": 12, "isExchange": true}])";

int Count(Item item) {
  return ItemManager::Instance().GetItemCount(item);
}

/// Where the book was left, as a number that grows as the reading goes on.
int Place(int bookId) {
  const auto cursor = StoryManager::Instance().BookCursor(bookId);
  return cursor ? cursor->chapter * 1'000'000 + cursor->paragraph * 1000 + cursor->nodeNumber : 0;
}

const RoleServerData* SavedRole(int roleId) {
  const auto& roles = DataManager::Instance().GetData<AllRoleServerData>().roleServerDataList;
  return roles ? roles->Find(std::to_string(roleId)) : nullptr;
}

int SavedLook(const RoleServerData& role, ApprearancePos position) {
  return role.apprearanceDic ? role.apprearanceDic->ValueOr(std::to_string(ToInt(position))) : 0;
}

class KilledPurchaseTest : public Drive::KillTest {
protected:
  /// Book 1002 from a small folder of its own.
  void UsePricedBook() {
    const auto folder = overlay_.GetPath() / "Json";
    std::filesystem::create_directories(folder / "BookTxt/1002");
    std::ofstream(folder / "BookTxt/1002/chapter_1.txt") << kPricedChapter;
    std::ofstream(folder / "BookTxt/1002/chapter_2.txt") << kSecondChapter;
    std::ofstream(folder / "pay_node.json") << kPayNodes;
    options.overlay = overlay_.GetPath();
  }

  Engine::Files::TemporaryFolder overlay_;
};

TEST_F(KilledPurchaseTest, TheHeroinesNameAndHerLookAreKeptOnceTheStoryHasGoneOn) {
  // A new player begins at the first node; the third one after it asks for the heroine's name.
  Run("until window StoryView\nread 3\nexpect node 1_10_40\nwait 1");
  const int naming = Place(kFirstBook);
  int choosing = 0;
  ForEachKill(
      [&] {
        Run(fmt::format("tap StoryView nameInput\ntype {}\ntap StoryView sureNameBtn", kName));
        Run("until value node 1_10_50\nread 1\nexpect node 1_10_60\nwait 1");
        choosing = Place(kFirstBook);
        // The second hairstyle of the row, which is free.
        Run("tap StoryView rightBtn\nwait 0.2\ntap StoryView apprearanceChooseBtn\nread 1");
      },
      [&](int landed, int writes) {
        SCOPED_TRACE(testing::Message() << "killed after " << landed << " of " << writes << " writes");
        Run("hall");
        const RoleServerData* heroine = SavedRole(kHeroine);
        const int place = Place(kFirstBook);
        if (place > naming) {
          ASSERT_TRUE(heroine) << "the story went on without the name";
          EXPECT_EQ(heroine->roleName, std::optional<std::string>(kName)) << "the story went on without the name";
        }
        if (place > choosing) {
          EXPECT_EQ(SavedLook(*heroine, ApprearancePos::Hair), 2) << "the story went on without the look";
        }
        EXPECT_TRUE(landed < writes || place > choosing) << "the story never went on";
      });
}

/// A purchase, from where the player stands before paying to the taps that pay.
struct Purchase {
  const char* name;
  bool usesPricedBook;
  const char* before;
  /// Settles the counts that `before` leaves to the game.
  void (*adjust)();
  const char* pay;
  Item currency;
  int price;
  bool (*isGranted)();
};

void PrintTo(const Purchase& purchase, std::ostream* out) {
  *out << purchase.name;
}

void NoAdjustment() {}

class KilledPurchasesTest : public KilledPurchaseTest, public testing::WithParamInterface<Purchase> {};

TEST_P(KilledPurchasesTest, IsGrantedWheneverItsPriceIsSpentAndOnlyThen) {
  const Purchase& purchase = GetParam();
  if (purchase.usesPricedBook) UsePricedBook();
  Run(purchase.before);
  purchase.adjust();
  const int owned = Count(purchase.currency);
  ASSERT_GE(owned, purchase.price);
  ForEachKill([&] { Run(purchase.pay); },
              [&](int landed, int writes) {
                SCOPED_TRACE(testing::Message() << "killed after " << landed << " of " << writes << " writes");
                Run("hall");
                const bool isGranted = purchase.isGranted();
                EXPECT_EQ(Count(purchase.currency), isGranted ? owned - purchase.price : owned);
                EXPECT_TRUE(landed < writes || isGranted) << "the purchase never finished";
              });
}

INSTANTIATE_TEST_SUITE_P(
    Purchases, KilledPurchasesTest,
    testing::Values(
        Purchase{
            .name = "ALookInTheReader",
            .usesPricedBook = false,
            .before = "until window StoryView\nread 5\nexpect node 1_10_60\nwait 1",
            .adjust = NoAdjustment,
            // The third hairstyle of the row.
            .pay = "tap StoryView rightBtn\nwait 0.2\ntap StoryView rightBtn\nwait 0.2\n"
                   "tap StoryView apprearanceChooseBtn\nread 1",
            .currency = Item::Diamond,
            .price = 8,
            .isGranted = [] { return PayManager::Instance().IsPayApprearance("1203"); },
        },
        Purchase{
            .name = "ALookInTheWardrobesCart",
            .usesPricedBook = false,
            .before = "book 1001\nwait 3\ntap StoryView clothBtn\nuntil window GarderobeView\nwait 3\n"
                      "tap GarderobeView showItemsInfo[2]/showItemChooseBtn\nwait 0.5",
            .adjust = NoAdjustment,
            .pay = "tap GarderobeView buyAndSaveBtn\nwait 2",
            .currency = Item::Diamond,
            .price = 8,
            .isGranted = [] { return PayManager::Instance().IsPayApprearance("1203"); },
        },
        Purchase{
            .name = "AChoiceAtAPrice",
            .usesPricedBook = true,
            .before = "book 1002\nread 1\nexpect node 1_10_20\nwait 1",
            .adjust = NoAdjustment,
            .pay = "tap StoryView dialogueNoRoleObj/options/optionItem2\nread 1",
            .currency = Item::Diamond,
            .price = 12,
            .isGranted = [] { return PayManager::Instance().IsPayNode("1002_1_10_20_2"); },
        },
        Purchase{
            .name = "AChapterForATicket",
            .usesPricedBook = true,
            .before = "book 1002\nread\nuntil window NextChapterView\nuntil window RewardView\nwait 1\n"
                      "tap RewardView rewardBtn\nuntil closed RewardView\nwait 1",
            .adjust = NoAdjustment,
            .pay = "tap NextChapterView continueBtn\nuntil window StoryView\nwait 1",
            .currency = Item::Ticket,
            .price = 1,
            .isGranted = [] { return !StoryManager::Instance().FindBook(kPricedBook)->IsChapterLocked(2); },
        },
        Purchase{
            .name = "ABoosterInALevel",
            .usesPricedBook = false,
            .before = "level 12",
            .adjust = [] { ItemManager::Instance().SetItemCount(ToInt(Item::Hammer), 0); },
            // None owned, arming the hammer buys one.
            .pay = "tap UILevelPanel HammerProp/SelectBtn\nwait 0.2",
            .currency = Item::Diamond,
            .price = 8,
            .isGranted = [] { return Count(Item::Hammer) == 1; },
        },
        Purchase{
            .name = "ALifeInTheLivesWindow",
            .usesPricedBook = false,
            .before = "hall\ngive lives -2\ntap HallView hpBtn\nuntil window UIHeart\nwait 0.5",
            .adjust = NoAdjustment,
            .pay = "tap UIHeart FullLifeByDiamonds2\nwait 0.5",
            .currency = Item::Diamond,
            .price = HeartManager::PER_LIFE_PRICE,
            .isGranted = [] { return HeartManager::Instance().HeartNum() == HeartManager::HEART_MAX - 1; },
        }),
    [](const testing::TestParamInfo<Purchase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zorvik
