/*
 * Drives the daily sign-in, both through SignManager and through the SignView window, across
 * skipped days, restarts and changes of time zone. Two counters run side by side: currentSignDay
 * goes round a seven-day cycle, while signInTime climbs a thirty-step track with milestone gifts.
 * Tests move the clock, have the manager judge the date again by a restart or by UpdateSignInfo,
 * then sign and compare what the player owns or what was saved.
 */
#include <cstdlib>
#include <map>
#include <string>

#include <fmt/format.h>

#include "bridge/ads/AdPage.h"
#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "drive/Roads.h"
#include "economy/items/ItemManager.h"
#include "economy/sign/SignManager.h"
#include "engine/platform/Clock.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

// Gives two ways in: Launch clears the sign-in window away for tests that call SignManager, while
// OpenSignIn makes sure it is up for tests that tap its buttons.
class SignInTest : public Drive::GameTest {
protected:
  void SetUp() override { Launch(); }
  /// The hall opens the sign-in window for a player who has not signed today; these tests sign in by hand.
  void Launch() {
    Drive::FinishLoading(Game());
    // Closing it this way leaves the day unsigned, unlike a tap on closeBtn. On a day already
    // signed there may be no window, and then nothing is done.
    if (auto window = UI::UIManager::Instance().GetWindow<UI::BaseWindow>("SignView")) window->Close(true);
  }
  void NextDayAndRestart() {
    // The clock moves before the restart, so the new start already finds the next day.
    Clock::Skip(kTicksPerDay);
    Run("restart");
    Launch();
  }
  /// The window as the hall opens it, once today's reveal, the flight to the track and the milestones are over.
  void OpenSignIn() {
    Drive::FinishLoading(Game());
    // On the first day the window is missing here, because SetUp has closed it.
    if (!IsShown("SignView")) UI::UIManager::Instance().ShowWindow("SignView");
    Run("wait 1.5");
  }
  static bool IsShown(std::string_view window) { return UI::UIManager::Instance().IsShowWindow(window); }
  /// What the player owns of every item but the unlimited lives, which run out over the days.
  static std::map<int, int> Owned() {
    std::map<int, int> counts;
    for (const int id : {1001, 1002, 1003, 1004, 1005, 1006, 1013, 1014}) {
      counts[id] = ItemManager::Instance().GetItemCount(id);
    }
    return counts;
  }
  // Adds one reward row to the expected counts. Slots with id 0 are empty, and HP_15_MIN is left
  // out because Owned does not count it either. A row of 20 diamonds with a multiple of 2 adds 40.
  static void Add(std::map<int, int>& counts, const SignData& row, int multiple) {
    for (const RewardObject& item : row.items) {
      if (item.id != 0 && item.id != ToInt(Item::HP_15_MIN)) counts[item.id] += item.count * multiple;
    }
  }
  static SignManager& Sign() { return SignManager::Instance(); }
  static int Diamonds() { return ItemManager::Instance().GetItemCount(Item::Diamond); }
};

TEST_F(SignInTest, AWeekWithItsMilestoneGrantsEachRewardOnceThroughRestarts) {
  EXPECT_TRUE(Sign().IsCanSignIn());
  const int start = Diamonds();
  ASSERT_TRUE(Sign().SignIn(SignManager::kNextDay, 1));
  EXPECT_EQ(Diamonds(), start + 20);
  // A second try on the same day is refused and leaves the 20 diamonds of day 1 as they are.
  EXPECT_FALSE(Sign().SignIn(SignManager::kNextDay, 1));
  EXPECT_FALSE(Sign().IsCanSignIn());
  EXPECT_EQ(Diamonds(), start + 20);

  Run("restart");
  Launch();
  EXPECT_FALSE(Sign().IsCanSignIn()) << "the same day after a restart";
  for (int day = 2; day <= 6; ++day) {
    NextDayAndRestart();
    ASSERT_TRUE(Sign().SignIn(SignManager::kNextDay, 1)) << day;
  }
  NextDayAndRestart();
  // The milestone of the seventh day can be claimed before that day's sign-in, and only once.
  EXPECT_EQ(Sign().GetSignAwardLastDayState(7), SignInAwardState::CanNotGet);
  // Six days are signed at this point. GetSignAwardLastDayState still refuses the seventh-day
  // gift, while GetSignAwardState already offers it, and the claim below succeeds.
  ASSERT_EQ(Sign().GetSignAwardState(7), SignInAwardState::CanGet);
  EXPECT_TRUE(Sign().GetSignAward(7));
  Run("restart");
  Launch();
  EXPECT_EQ(Sign().GetSignAwardState(7), SignInAwardState::Awarded);
  EXPECT_FALSE(Sign().GetSignAward(7));
  ASSERT_TRUE(Sign().SignIn(SignManager::kNextDay, 1));
  EXPECT_EQ(Sign().currentSignDay, 7);
  EXPECT_EQ(Sign().signInTime, 7);
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(Sign().GetSignInState(day), SignInState::Signed) << day;
  Run(R"(expect save:sign.signAwardMap.7 true
         expect save:sign.signInTime 7)");
  // A finished week keeps showing day 7 until the date changes; then the cycle falls back to 0 and
  // can be signed again.
  NextDayAndRestart();
  EXPECT_EQ(Sign().currentSignDay, 0);
  EXPECT_TRUE(Sign().IsCanSignIn());
}

TEST_F(SignInTest, AWeekInTheWindowGrantsEachRewardAndTheMilestoneOnceThroughKillsAndTheVideoDoublesADay) {
  constexpr int kVideoDay = 3;
  constexpr int kClosedDay = 5;
  constexpr int kMilestoneDay = 7;
  // A running ledger of what the player should own. It is compared after the window closes and
  // again after a restart, so a reward lost or given twice shows up on the day it happens.
  std::map<int, int> expected = Owned();
  for (int day = 1; day <= kMilestoneDay; ++day) {
    if (day > 1) {
      Clock::Skip(kTicksPerDay);
      Run("restart");
    }
    OpenSignIn();
    if (day == kMilestoneDay) {
      // The milestone opens before any button, and a kill before the sign-in does not open it again.
      EXPECT_TRUE(IsShown("GiftBoxOpenView"));
      // The slider stands at 7 / maxAwardDay although only six days are signed. Both numbers are
      // cast first, since a whole-number division would drop the fraction.
      EXPECT_FLOAT_EQ(UI::UIManager::Instance().GetWindow("SignView")->FindDeep<Slider>("slider")->Value(),
                      static_cast<float>(kMilestoneDay) / static_cast<float>(Sign().maxAwardDay))
          << "the track shows the day being signed";
      // The first row of the award list is the seventh day's gift.
      Add(expected, ConfigManager::Instance().GetSignAwardDataList().front(), 1);
      EXPECT_EQ(Owned(), expected);
      Run("restart");
      OpenSignIn();
      EXPECT_FALSE(IsShown("GiftBoxOpenView"));
      EXPECT_EQ(Owned(), expected);
    }
    const SignData row = ConfigManager::Instance().GetSignDataBySignDay(day);
    if (day == kVideoDay) {
      // The same video reward is reported twice, yet the row may only count double, not four
      // times.
      for (int reward = 0; reward < 2; ++reward)
        Bus::Publish(ConstDefine::Event_SDK_AdReward, std::string(AdPage::kCheckinDouble));
      Add(expected, row, 2);
    } else {
      // Closing the window signs in as the confirm button does.
      Run(day == kClosedDay ? "tap SignView closeBtn" : "tap SignView sureBtn");
      Add(expected, row, 1);
    }
    Run("until closed SignView\nwait 1");
    EXPECT_EQ(Owned(), expected) << day;
    Run("restart");
    // A signed day must not bring the window back at the next start, nor grant anything more.
    Drive::FinishLoading(Game());
    EXPECT_FALSE(IsShown("SignView")) << day;
    EXPECT_EQ(Owned(), expected) << day;
  }
  EXPECT_EQ(Sign().GetSignAwardState(kMilestoneDay), SignInAwardState::Awarded);
}

TEST_F(SignInTest, ALaterDayAndAMilestoneAheadTellTheDaysToGoUntilATapHidesThem) {
  OpenSignIn();
  const Ref<UI::BaseWindow> window = UI::UIManager::Instance().GetWindow("SignView");
  const Ref<Node> tip = window->FindDeep("awardObject");
  const auto daysToGo = [&window] {
    const std::string text = window->FindDeep<Text>("awardTipText")->GetText();
    // The number stands right behind a colour tag. The searched piece is 8 characters long, so
    // start is the first digit, and the text is cut at the next opening bracket.
    const auto start = text.find("#e21466>") + 8;
    return text.substr(start, text.find('<', start) - start);
  };
  struct Case {
    std::string_view item;
    std::string_view days;
  };
  // Nothing is signed yet, so today is day 1: day 3 is 3 - 1 = 2 days away, and 13 days away is
  // the milestone of day 14.
  for (const Case& c : {Case{"signItem3/btn", "2"}, Case{"awardItem2", "13"}}) {
    Run(fmt::format("tap SignView {}\nwait 0.2", c.item));
    ASSERT_TRUE(tip->IsActive()) << c.item;
    EXPECT_EQ(daysToGo(), c.days) << c.item;
    Run("tap SignView tipBtn\nwait 0.2");
    EXPECT_FALSE(tip->IsActive()) << c.item;
  }
}

TEST_F(SignInTest, AVideoDoublesEveryCountAndMissedDaysLoseNothing) {
  const int start = Diamonds();
  const int tickets = ItemManager::Instance().GetItemCount(Item::Ticket);
  ASSERT_TRUE(Sign().SignIn(SignManager::kNextDay, 2));
  EXPECT_EQ(Diamonds(), start + 40);
  // Three days pass, but the cycle moves on by one: the next sign-in is day 2, whose single hammer
  // doubles to 2.
  Clock::Skip(3 * kTicksPerDay);
  Sign().UpdateSignInfo();
  ASSERT_TRUE(Sign().SignIn(SignManager::kNextDay, 2));
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Hammer), 2);
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Ticket), tickets);
  EXPECT_EQ(Sign().currentSignDay, 2);
  EXPECT_EQ(Sign().signInTime, 2);
  // Only the cycle's next day can be signed.
  Clock::Skip(kTicksPerDay);
  Sign().UpdateSignInfo();
  // Day 2 was signed last, so day 5 is refused and day 3 stays open.
  EXPECT_FALSE(Sign().SignIn(5, 1));
  EXPECT_EQ(Sign().GetSignInState(3), SignInState::CanSign);
}

TEST_F(SignInTest, TheTrackStartsOverAfterThirtySignInsAndAClockSetBackIsNoNewDay) {
  for (int day = 1; day <= 30; ++day) {
    ASSERT_TRUE(Sign().SignIn(SignManager::kNextDay, 1)) << day;
    Clock::Skip(kTicksPerDay);
    Sign().UpdateSignInfo();
  }
  // The thirtieth sign-in takes the track back to 0, while the week keeps its own count: 30 = 4 *
  // 7 + 2 leaves currentSignDay at 2.
  EXPECT_EQ(Sign().signInTime, 0);
  EXPECT_EQ(Sign().currentSignDay, 2);

  ASSERT_TRUE(Sign().SignIn(SignManager::kNextDay, 1));
  // From the signed day the clock goes one day back and then two forward, which ends one day after
  // it. Only that last date is new; otherwise turning the clock back would earn the reward again.
  Clock::Adjust(-kTicksPerDay);
  Sign().UpdateSignInfo();
  EXPECT_FALSE(Sign().IsCanSignIn()) << "the day signed waits until the clock has passed it again";
  Clock::Skip(2 * kTicksPerDay);
  Sign().UpdateSignInfo();
  EXPECT_TRUE(Sign().IsCanSignIn());
}

/// A POSIX zone whose clock shows 00:05 now: its midnight has just passed.
std::string ZoneJustPastMidnight() {
  constexpr int kSecondsPerDay = 86'400;
  constexpr int kShown = 5 * 60;
  const DateTime utc = Clock::ToUtc(Clock::Now());
  // A whole day is added before the remainder so that it cannot be negative. At 22:00:00 UTC this
  // is 300 - 79200 + 86400 = 7500 seconds, a zone 2:05 ahead, written ZZZ-02:05.
  int ahead = (kShown - (utc.hour * 3600 + utc.minute * 60 + utc.second) + kSecondsPerDay) % kSecondsPerDay;
  // More than half a day ahead becomes the shorter way behind: at 03:00:00 UTC, 75900 turns into
  // -10500, written ZZZ+02:55. Odd seconds are dropped in the text, so the zone's clock may miss
  // 00:05 by less than a minute.
  if (ahead > kSecondsPerDay / 2) ahead -= kSecondsPerDay;
  // POSIX counts the hours behind UTC.
  return fmt::format("ZZZ{}{:02}:{:02}", ahead >= 0 ? '-' : '+', std::abs(ahead) / 3600, std::abs(ahead) % 3600 / 60);
}

TEST_F(SignInTest, StartsInZonesWhoseMidnightHasJustPassedBringANewDayEarlyOnlyOnce) {
  ASSERT_TRUE(Sign().SignIn(SignManager::kNextDay, 1));
  int signIns = 1;
  // Each start comes 20 minutes later in a zone that has again just passed midnight. A fresh
  // midnight alone must not count as a new day: only one of the five may sign, which with the
  // sign-in before the loop makes 2.
  for (int start = 0; start < 5; ++start) {
    Clock::Skip(20 * 60 * kTicksPerSecond);
    Clock::SetTimeZone(ZoneJustPastMidnight());
    Run("restart");
    Launch();
    if (Sign().SignIn(SignManager::kNextDay, 1)) ++signIns;
  }
  EXPECT_EQ(signIns, 2) << "the first move east, from UTC to a zone past midnight, brings the next day early";
  Clock::Skip(kTicksPerDay);
  Sign().UpdateSignInfo();
  EXPECT_TRUE(Sign().IsCanSignIn()) << "the next day where the player is";
}

TEST_F(SignInTest, ASignInSavedWithoutItsZoneIsJudgedInTheZoneOfTheStart) {
  // 01:00 in Auckland: a sign-in half an hour ago was today's there, and yesterday's in UTC.
  Clock::SetTimeZone("Pacific/Auckland");
  // The record is changed in memory and LoadServerData is called directly, so these values are
  // judged without a restart. With the offset reset, only the time stamp and the current zone are
  // left to go by.
  auto& record = DataManager::Instance().GetData<SignServerData>();
  record.lastSignTime = Clock::Now() - 30 * 60 * kTicksPerSecond;
  record.isTodaySignIn = true;
  record.lastSignZoneOffset.reset();
  Sign().LoadServerData();
  EXPECT_TRUE(Sign().isTodaySignIn);
}

TEST_F(SignInTest, ALoadedClaimMapHoldsEveryDayAndSkipsKeysThatAreNoNumber) {
  auto& record = DataManager::Instance().GetData<SignServerData>();
  record.signAwardMap.emplace();
  (*record.signAwardMap)["7"] = true;
  (*record.signAwardMap)["14"] = true;
  (*record.signAwardMap)["soon"] = true;
  Sign().LoadServerData();
  // Three saved keys become 30 entries for days 0 to 29: 7 and 14 are true, the rest are filled in
  // as false, and "soon" is dropped without stopping the load.
  EXPECT_EQ(Sign().signAwardMap.size(), 30u);
  for (int day = 0; day < 30; ++day) EXPECT_EQ(Sign().signAwardMap.ValueOr(day), day == 7 || day == 14) << day;
  EXPECT_FALSE(Sign().isTodaySignIn) << "a record that never signed in is on a new day";
}

}  // namespace
}  // namespace Zorvik
