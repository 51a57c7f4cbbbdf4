// What the player chooses or pays for, and what it buys, are kept in different files: whatever the moment of a kill,
// the game that starts again has either both or neither, and once the story has gone on, both.
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <vector>

#include "characters/RoleServerData.h"
#include "core/save/DataManager.h"
#include "economy/gifts/LevelGiftManager.h"
#include "economy/items/ItemManager.h"
#include "economy/items/ItemServerData.h"
#include "economy/lives/HeartManager.h"
#include "economy/pay/PayManager.h"
#include "economy/promotions/PromotionManager.h"
#include "economy/shop/ShopManager.h"
#include "economy/sign/SignManager.h"
#include "level/EliminateManager.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/recorders/RecorderManager.h"
#include "progress/tasks/DailyTaskManager.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "support/game/KillTest.h"

namespace Zorvik {
namespace {

using StoryModel::StoryManager;

// The book a new player starts in; its places are compared in the test of the name and the look.
constexpr int kFirstBook = 1001;
constexpr int kHeroine = 1;
constexpr int kPricedBook = 1002;
constexpr std::string_view kName = "Ada";
// The good whose one-time limit `IsCanBuy` is asked about after the store purchase.
constexpr int kStarterPack = 1101;
// The same number appears in the icon path `102/icon` that the purchase script taps, so the two
// must change together.
constexpr int kLanternEvePack = 102;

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
// Needed so that there is a chapter 2 to unlock with a ticket. Its single line ends the chapter
// with `jump -1`.
constexpr std::string_view kSecondChapter = "{10}\n[scene 202_1]\n\"Midnight came.\"[jump -1]\n{0}\n";
// The pay point joins book 1002, chapter 1, paragraph 10, node 20 and option 2, so only "Over the
// bridge." has a price. The 12 diamonds must match the price in the `AChoiceAtAPrice` entry.
constexpr std::string_view kPayNodes = R"([{"pay_point": "1002_1_10_20_2", "diamond": 12, "isExchange": true}])";

int Count(Item item) {
  return ItemManager::Instance().GetItemCount(item);
}

/// Where the book was left, as a number that grows as the reading goes on.
int Place(int bookId) {
  // Chapter 1, paragraph 10, node 40 becomes 1,010,040, and node 60 becomes 1,010,060. The order
  // holds while paragraph and node numbers stay below 1000. A book without a cursor gives 0, which
  // sorts before any place in a chapter.
  const auto cursor = StoryManager::Instance().BookCursor(bookId);
  return cursor ? cursor->chapter * 1'000'000 + cursor->paragraph * 1000 + cursor->nodeNumber : 0;
}

// Returns null both when no list has been saved and when the role is not in it. The pointer leads
// into data held by `DataManager`, so it is looked up again after each launch and not kept across
// one.
const RoleServerData* SavedRole(int roleId) {
  const auto& roles = DataManager::Instance().GetData<AllRoleServerData>().roleServerDataList;
  return roles ? roles->Find(std::to_string(roleId)) : nullptr;
}

int SavedLook(const RoleServerData& role, ApprearancePos position) {
  // A role without any saved look reads as 0, which cannot be mistaken for the second hairstyle
  // the test expects.
  return role.apprearanceDic ? role.apprearanceDic->ValueOr(std::to_string(ToInt(position))) : 0;
}

class KilledPurchaseTest : public Drive::KillTest {
protected:
  /// Book 1002 from a small folder of its own.
  void UsePricedBook() {
    // Must run before the test's first `Run`, as both callers do, so that the game starts with the
    // overlay already set.
    const auto folder = overlay_.GetPath() / "Json";
    // An `ofstream` does not create missing folders; without this step the files below would not
    // be written and no error would be raised here.
    std::filesystem::create_directories(folder / "BookTxt/1002");
    std::ofstream(folder / "BookTxt/1002/chapter_1.txt") << kPricedChapter;
    std::ofstream(folder / "BookTxt/1002/chapter_2.txt") << kSecondChapter;
    std::ofstream(folder / "pay_node.json") << kPayNodes;
    options.overlay = overlay_.GetPath();
  }

  // A member rather than a local of `UsePricedBook`, so that the folder outlives that call and is
  // still there for the later launches of the test.
  Engine::Files::TemporaryFolder overlay_;
};

TEST_F(KilledPurchaseTest, TheHeroinesNameAndHerLookAreKeptOnceTheStoryHasGoneOn) {
  // A new player begins at the first node; the third one after it asks for the heroine's name.
  Run("until window StoryView\nread 3\nexpect node 1_10_40\nwait 1");
  // The place just before the name is given. A launch found beyond it must have the name saved.
  const int naming = Place(kFirstBook);
  // Set inside the action and read in the check, hence captured by reference in both. If it stayed
  // 0, any place in the story would count as beyond the choice of the look.
  int choosing = 0;
  ForEachKill(
      [&] {
        Run(fmt::format("tap StoryView nameInput\ntype {}\ntap StoryView sureNameBtn", kName));
        // Node 50 follows the naming and node 60 holds the choice of the hairstyle, so `choosing`
        // is taken with the name settled and the look still open.
        Run("until value node 1_10_50\nread 1\nexpect node 1_10_60\nwait 1");
        choosing = Place(kFirstBook);
        // The second hairstyle of the row, which is free.
        Run("tap StoryView rightBtn\nwait 0.2\ntap StoryView apprearanceChooseBtn\nread 1");
      },
      [&](int kill, int kills) {
        SCOPED_TRACE(testing::Message() << "kill " << kill << " of " << kills);
        Run("hall");
        const RoleServerData* heroine = SavedRole(kHeroine);
        const int place = Place(kFirstBook);
        // The rule runs one way: a name saved while the story still stands at the naming is fine,
        // because the player is simply asked again. A story that moved on without the name is not.
        if (place > naming) {
          // A failed `ASSERT` returns from this lambda, so the dereferences below are not reached
          // with a null role.
          ASSERT_TRUE(heroine) << "the story went on without the name";
          EXPECT_EQ(heroine->roleName, std::optional<std::string>(kName)) << "the story went on without the name";
        }
        // `choosing` lies after `naming`, so whenever this branch is entered the one above was
        // too, and `heroine` has been checked for null.
        if (place > choosing) {
          EXPECT_EQ(SavedLook(*heroine, ApprearancePos::Hair), 2) << "the story went on without the look";
        }
        // The conditions above hold trivially for a launch that lost everything. The last launch
        // must therefore show the story past the choice, which proves that the action did its
        // work.
        EXPECT_TRUE(kill < kills || place > choosing) << "the story never went on";
      });
}

/// A purchase, from where the player stands before paying to the taps that pay.
struct Purchase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  bool usesPricedBook;
  // Script that brings the player to the point of paying. It runs once, outside the kills, so what
  // it spends or earns is part of the baseline.
  const char* before;
  /// Settles the counts that `before` leaves to the game.
  void (*adjust)();
  // Script that is run under the kills. It should hold just the paying taps and the wait for their
  // effect, since anything else it changed would upset the count of the currency.
  const char* pay;
  Item currency;
  int price;
  // Asked after a relaunch, so it has to read the state of the managers and not anything
  // remembered from the action. As a plain function pointer it accepts only lambdas without
  // captures.
  bool (*isGranted)();
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `Purchase`. Without it, a failing parameter would be printed as raw bytes.
void PrintTo(const Purchase& purchase, std::ostream* out) {
  *out << purchase.name;
}

// The tests call `adjust` without checking it for null, so an entry with nothing to settle names
// this function instead of leaving the pointer out.
void NoAdjustment() {}

class KilledPurchasesTest : public KilledPurchaseTest, public testing::WithParamInterface<Purchase> {};

// Compares the wallet with the grant after each kill. Price gone without the goods, or goods held
// with the price still there, both fail.
TEST_P(KilledPurchasesTest, IsGrantedWheneverItsPriceIsSpentAndOnlyThen) {
  const Purchase& purchase = GetParam();
  // The overlay has to be in place before the first script opens book 1002.
  if (purchase.usesPricedBook) UsePricedBook();
  Run(purchase.before);
  purchase.adjust();
  // Counted after `before` and `adjust`, because either may change the wallet.
  const int owned = Count(purchase.currency);
  // A player who could not afford the price would never complete the purchase, and the failure
  // would then look like a lost write. Stopping here names the real cause.
  ASSERT_GE(owned, purchase.price);
  ForEachKill([&] { Run(purchase.pay); },
              [&](int kill, int kills) {
                SCOPED_TRACE(testing::Message() << "kill " << kill << " of " << kills);
                Run("hall");
                const bool isGranted = purchase.isGranted();
                // With 20 diamonds and a price of 8, a launch that has the goods must show 12 and
                // one that does not must show 20. Any other number, or the right number on the
                // wrong side, fails.
                EXPECT_EQ(Count(purchase.currency), isGranted ? owned - purchase.price : owned);
                // If no launch granted anything, the line above would pass throughout with an
                // untouched wallet. The last one must have the purchase.
                EXPECT_TRUE(kill < kills || isGranted) << "the purchase never finished";
              });
}

// Each `isGranted` must be false before paying. That is why the hammers are set to 0 before one is
// bought and counted, and why two lives are taken away: buying one back leaves `HEART_MAX - 1`.
// The two entries for look 1203 buy the same thing through different windows, in the reader and in
// the wardrobe.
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

/// A grant whose "claimed" mark is kept in another record than what it grants.
struct Grant {
  const char* name;
  bool usesPricedBook;
  // Runs first, and has to get the game to where `adjust` can use its managers; the task entries
  // open the tasks here for that reason.
  const char* before;
  /// Settles what `before` leaves to the game, and `settle` plays on from there.
  void (*adjust)();
  // Often a restart, so that the game sees at launch what `adjust` changed, such as a new last
  // level. It is empty where the player already stands at the claim.
  const char* settle;
  // Script run under the kills. It may do nothing besides the claim that changes the wallet,
  // because the whole wallet is compared and not just one item.
  const char* claim;
  // Tells from the relaunched game whether the claim counts as taken. It must be false before the
  // claim, or the baseline wallet would be expected nowhere.
  bool (*isMarked)();
  /// The hall offers its promotions from the second day on.
  bool isNextDay = false;
};

void PrintTo(const Grant& grant, std::ostream* out) {
  *out << grant.name;
}

/// Every count in the wallet as the file holds it, and whether lives are unlimited.
std::map<std::string, int> Wallet() {
  // Kept in the same map, as 0 or 1, so that one comparison covers it. A grant that gave only
  // unlimited lives would otherwise look as if it gave nothing.
  std::map<std::string, int> wallet{{"unlimited lives", HeartManager::Instance().State() == HeartState::Infinite}};
  // The dictionary is optional; if it is absent, the wallet holds just the entry for lives. Counts
  // are copied out, so a snapshot stays valid when the game is started again.
  const auto& items = DataManager::Instance().GetData<AllItemServerData>().itemDic;
  if (items) {
    for (const auto& [id, item] : *items) wallet[id] = item.RemainCount;
  }
  return wallet;
}

// At namespace scope because the lambdas in the table are turned into function pointers and cannot
// capture.
constexpr int kPuzzlesAchievement = ToInt(AchievementTarget::Beat_puzzles);

/// The first of the day's tasks, as the task window lists them.
DailyTask& FirstTask() {
  // Requires a non-empty task list, since `begin()` is dereferenced unchecked. The reference
  // belongs to the manager's data, so callers ask again after a launch instead of keeping it.
  return *DailyTaskManager::Instance().DailyTaskDict().begin()->second->Data();
}

void FinishTask(const DailyTask& task) {
  // Adds the full amount needed, so the target is reached even if the task already had some
  // progress.
  DailyTaskManager::Instance().AddTaskTarget(task.TargetType(), task.Need(), true);
}

/// Fills the gift box.
void ClaimEveryTask() {
  for (const auto& [key, handler] : DailyTaskManager::Instance().DailyTaskDict()) {
    // The order matters: the target is filled first, and only then is the reward of that same task
    // taken, which moves the box's progress on.
    FinishTask(*handler->Data());
    DailyTaskManager::Instance().GetTaskItemReward(handler->Data()->Id);
  }
  // Confirms that the box is full before the claim is tried. A failed `ASSERT` leaves only this
  // function, not the test that called it through `adjust`.
  ASSERT_EQ(DailyTaskManager::Instance().GiftProgressCnt(), DailyTaskManager::Instance().GiftNeedCnt());
}

// Its mark, its goods and the purchase count are three files written in one frame.
constexpr const char* kBuyTheLanternEvePack =
    "tap HallView 102/icon\nwait 0.5\ntap PromotionPopWindPackView buyBtn\nwait 1";

// Any state other than `Open` counts as bought, so this relies on the pack being open before the
// purchase. The entries that use it come back on the next day for that.
bool IsTheLanternEvePackBought() {
  return PromotionManager::Instance().GetGiftState(kLanternEvePack) != PromotionGiftState::Open;
}

class KilledGrantsTest : public KilledPurchaseTest, public testing::WithParamInterface<Grant> {};

// Granted and not marked, the next visit grants again; marked and not granted, it is lost.
TEST_P(KilledGrantsTest, IsMarkedClaimedWheneverItIsGrantedAndOnlyThen) {
  const Grant& grant = GetParam();
  if (grant.usesPricedBook) UsePricedBook();
  // Comes before the first script, so that `before` already plays on the second day.
  if (grant.isNextDay) ComeBackNextDay();
  Run(grant.before);
  grant.adjust();
  Run(grant.settle);
  // Taken after `settle`, because a restart or a level start may itself change the wallet, and
  // that must not be counted as part of the claim.
  const auto owned = Wallet();
  // One entry per launch: whether the claim was marked, and the wallet found with it. They are
  // judged only after the loop, since what the claim grants is not known until the last launch.
  std::vector<std::pair<bool, std::map<std::string, int>>> launches;
  ForEachKill([&] { Run(grant.claim); },
              [&](int kill, int kills) {
                SCOPED_TRACE(testing::Message() << "kill " << kill << " of " << kills);
                Run("hall");
                // The mark and the wallet are read at the same moment, after the hall has opened,
                // so that anything the start itself completes is included in both.
                launches.emplace_back(grant.isMarked(), Wallet());
                EXPECT_TRUE(kill < kills || launches.back().first) << "the claim never finished";
              });
  // The last launch had every write: what it holds is what the claim grants.
  const auto& granted = launches.back().second;
  // If the two wallets were equal, the loop below would accept a launch whether it was marked or
  // not. The test would then prove nothing, so it stops here.
  ASSERT_NE(granted, owned) << "nothing was granted";
  for (std::size_t kill = 0; kill < launches.size(); ++kill) {
    const auto& [isMarked, wallet] = launches[kill];
    // Whole wallets are compared. If the claim turns 20 diamonds into 30, a marked launch must
    // hold 30 and an unmarked one 20, with the other items matching too. A wallet with only part
    // of the goods equals neither and fails.
    EXPECT_EQ(wallet, isMarked ? granted : owned) << "kill " << kill << ", marked: " << isMarked;
  }
}

// Some marks are read indirectly. The gift box counts as claimed when its progress is back at 0.
// The task left over from yesterday counts when the progress is 1, since its payout moves the box
// on by one. Skipping 86400 seconds moves the clock by exactly one day.
INSTANTIATE_TEST_SUITE_P(
    Grants, KilledGrantsTest,
    testing::Values(
        Grant{
            .name = "TheNextChapterWindowsGift",
            .usesPricedBook = true,
            .before = "book 1002\nread 1\nexpect node 1_10_20\nwait 1",
            .adjust = NoAdjustment,
            .settle = "",
            .claim = "read\nuntil window NextChapterView\nuntil window RewardView\nwait 1",
            .isMarked =
                [] { return StoryManager::Instance().FindBook(kPricedBook)->chapterRewardRecordDic.ValueOr(2); },
        },
        Grant{
            .name = "TheSignInOfTheDay",
            .usesPricedBook = false,
            .before = "hall",
            .adjust = NoAdjustment,
            // The window of the day opens at the next launch.
            .settle = "restart\nuntil window SignView\nwait 1.5",
            .claim = "tap SignView sureBtn\nwait 1",
            .isMarked = [] { return SignManager::Instance().isTodaySignIn; },
        },
        Grant{
            .name = "ALevelGift",
            .usesPricedBook = false,
            .before = "hall",
            .adjust = [] { EliminateManager::Instance().SetLastLevel(10); },
            .settle = "restart\nhall\nwait 1",
            .claim = "tap HallView openBtn\nwait 0.5",
            .isMarked = [] { return LevelGiftManager::Instance().CurGetNum() == 1; },
        },
        Grant{
            .name = "TheShopsFreeGift",
            .usesPricedBook = false,
            .before = "hall\ntap HallView diamondAddBtn\nuntil window ShopView\nwait 2",
            .adjust = NoAdjustment,
            .settle = "",
            .claim = "tap ShopView 101/residentGiftBtn\nuntil window RewardView\nwait 1",
            .isMarked = [] { return PromotionManager::Instance().allPromotionGiftDic.ValueOr(101).getTimes == 1; },
        },
        Grant{
            .name = "ADailyTask",
            .usesPricedBook = false,
            .before = "hall\ntasks open",
            .adjust = [] { FinishTask(FirstTask()); },
            .settle = "tap HallView taskBtn\nuntil window TaskView\nwait 0.5",
            .claim = "tap TaskView TaskItemView(Clone)[0]/rewardBtn\nwait 2",
            .isMarked = [] { return FirstTask().HasGottenPrize; },
        },
        Grant{
            .name = "TheDailyTasksGiftBox",
            .usesPricedBook = false,
            .before = "hall\ntasks open",
            .adjust = ClaimEveryTask,
            .settle = "tap HallView taskBtn\nuntil window TaskView\nwait 0.5",
            .claim = "tap TaskView boxClose\nuntil window RewardView\nwait 1",
            .isMarked = [] { return DailyTaskManager::Instance().GiftProgressCnt() == 0; },
        },
        Grant{
            .name = "ADailyTaskLeftUnclaimedTillTheNextDay",
            .usesPricedBook = false,
            .before = "hall\ntasks open",
            .adjust = [] { FinishTask(FirstTask()); },
            .settle = "",
            // The hall pays it out before it draws the new day's tasks.
            .claim = "skip-clock 86400\nuntil window RewardView\nwait 1",
            .isMarked = [] { return DailyTaskManager::Instance().GiftProgressCnt() == 1; },
        },
        Grant{
            .name = "AnAchievement",
            .usesPricedBook = false,
            .before = "hall\ntasks open",
            .adjust = [] { AchievementManager::Instance().AddNum(kPuzzlesAchievement, 10); },
            .settle = "tap HallView taskBtn\nuntil window TaskView\nwait 0.5\ntap TaskView Btn_Achievement\nwait 1.5",
            .claim = "tap TaskView AchievementItemView(Clone)[0]/Btn_Reward\nwait 3",
            .isMarked = [] { return AchievementManager::Instance().Find(kPuzzlesAchievement)->CurLevel == 1; },
        },
        Grant{
            .name = "AOneTimeGoodFromTheStore",
            .usesPricedBook = false,
            .before = "native pay success\nhall",
            .adjust = NoAdjustment,
            .settle = "",
            .claim = "tap HallView diamondAddBtn\nwait 1.5\ntap ShopView buyBtn\nwait 1",
            .isMarked = [] { return !ShopManager::Instance().IsCanBuy(kStarterPack, 1); },
        },
        Grant{
            .name = "ALevelWon",
            .usesPricedBook = false,
            .before = "hall\nlevel 1",
            .adjust = NoAdjustment,
            .settle = "",
            .claim = "play\nuntil window UIReward\nwait 1",
            .isMarked = [] { return EliminateManager::Instance().LastLevel() >= 1; },
        },
        Grant{
            .name = "ABoosterUnlocksGift",
            .usesPricedBook = false,
            .before = "hall",
            .adjust = [] { EliminateManager::Instance().SetLastLevel(5); },
            .settle = "restart\nhall\nlevel 6",
            .claim = "play\nuntil window UIReward\nwait 1",
            .isMarked = [] { return EliminateManager::Instance().AlreadyGivenPropUnlockPresent(Item::Hammer); },
        },
        Grant{
            .name = "AOneTimePromotionFromTheHallAfterABook",
            .usesPricedBook = false,
            .before = "native pay success\nbook 1001\nwait 3\nhall\ntap HallView rightOpenArrowBtn\nwait 0.5",
            .adjust = NoAdjustment,
            .settle = "",
            .claim = kBuyTheLanternEvePack,
            .isMarked = IsTheLanternEvePackBought,
            .isNextDay = true,
        },
        Grant{
            .name = "AOneTimePromotionInTheFirstHallOfALaunch",
            .usesPricedBook = false,
            .before = "native pay success\nhall\ntap HallView rightOpenArrowBtn\nwait 0.5",
            .adjust = NoAdjustment,
            .settle = "",
            .claim = kBuyTheLanternEvePack,
            .isMarked = IsTheLanternEvePackBought,
            .isNextDay = true,
        }),
    [](const testing::TestParamInfo<Grant>& info) { return std::string(info.param.name); });

/// A change of a currency and the counter that counts it, which is kept in the recorders' file.
struct CountedChange {
  const char* name;
  Item currency;
  // Signed: a negative amount spends and a positive one earns. The counter is expected to rise by
  // the absolute value in both cases.
  int amount;
  // Must count the direction that `amount` has; tickets have one counter for spending and another
  // for earning.
  RecorderType counter;
};

void PrintTo(const CountedChange& change, std::ostream* out) {
  *out << change.name;
}

class KilledCountsTest : public KilledPurchaseTest, public testing::WithParamInterface<CountedChange> {};

// Counted before the change itself is kept, a kill between the two counts what never happened.
TEST_P(KilledCountsTest, CountOnlyWhatTheWalletKept) {
  const CountedChange& change = GetParam();
  Run("hall");
  const int owned = Count(change.currency);
  // Both baselines are read after the hall has opened, and the check returns to the hall as well,
  // so the two readings are taken at the same point of a launch.
  const int counted = RecorderManager::Instance().GetCount(change.counter);
  ForEachKill(
      [&] {
        // Changes the wallet by a direct call, without a window, so no other part of the game
        // takes part in the action.
        ItemManager::Instance().AddItemCount(ToInt(change.currency), change.amount, {});
        // No script runs here that would let time pass, so the writes are finished explicitly
        // before the action returns.
        Engine::Files::FinishWrites();
      },
      [&](int kill, int kills) {
        SCOPED_TRACE(testing::Message() << "kill " << kill << " of " << kills);
        Run("hall");
        // For a change of -5, this is 5 when the wallet kept it and 0 when the kill came first.
        const int kept = std::abs(Count(change.currency) - owned);
        const int newlyCounted = RecorderManager::Instance().GetCount(change.counter) - counted;
        // Here 5 counted with 0 kept fails, while 0 counted with 5 kept is accepted: the counter
        // may miss a change, but it must not count one the wallet lost. A partial count fails as
        // well.
        EXPECT_TRUE(newlyCounted == 0 || newlyCounted == kept) << newlyCounted << " counted, " << kept << " kept";
        // Missing a count is tolerated only after an early kill. The last launch must show the
        // full amount, which also rules out a counter that never moves.
        if (kill == kills) {
          EXPECT_EQ(newlyCounted, std::abs(change.amount));
        }
      });
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KilledCountsTest,
    testing::Values(CountedChange{"DiamondsSpent", Item::Diamond, -5, RecorderType::Use_gems_total},
                    CountedChange{"ATicketSpent", Item::Ticket, -1, RecorderType::Use_tickets_total},
                    CountedChange{"TicketsEarned", Item::Ticket, 3, RecorderType::Earn_tickets}),
    [](const testing::TestParamInfo<CountedChange>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Zorvik
