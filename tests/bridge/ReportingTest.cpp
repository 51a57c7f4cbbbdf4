/*
 * Tests what the game reports about a player: how events are named, how often each may be sent,
 * how login days are counted, and which lines reach the native layer and the analytics. Most tests
 * launch the game, track events or move the clock, then compare the saved counters or the recorded
 * native calls. A further `Launch` within a test starts a new run on the same saved data, which is
 * how limits per run and per day are told apart.
 */
#include "bridge/SDKBridge.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "bridge/tracking/DataTrackManager.h"
#include "bridge/tracking/EliminateDataTrack.h"
#include "core/ConstDefine.h"
#include "core/GlobalDefine.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "economy/pay/PayManager.h"
#include "economy/shop/GoodType.h"
#include "support/game/ServicesTest.h"

namespace Zorvik {
namespace {

using namespace testing;
using Kind = AdjustDotType;
using Event = DataTrackEventType;

class ReportingTest : public Drive::ServicesTest {
protected:
  static const AdjustDotServerData& Saved() { return DataManager::Instance().GetData<AdjustDotServerData>(); }
  static int Sends(std::string_view point) { return Saved().adjustDotCountDic->ValueOr(point); }
  // In order: the length of the present streak, which streak it is, and all login days so far. A
  // gap resets the first, raises the second and adds one day to the third.
  static auto Logins() { return std::tuple(Saved().seriesLoginDay, Saved().inSeriesLoginDay, Saved().loginDay); }
  static void Track(Kind kind, const EventArgs& args = {}) { AdjustDotManager::Instance().TrackEvent(kind, args); }
};

struct RecordedAnalytics final : Analytics {
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override {
    // Answers within the call, so the service is ready as soon as `InitAnalytics` returns.
    continuation(DependencyStatus::Available);
  }
  void SetCollectionEnabled(bool) override {}
  void SetUserProperty(std::string_view, std::string_view) override {}
  void LogEvent(std::string_view, const std::vector<AnalyticsParameter>& parameters) override { last = parameters; }

  std::vector<AnalyticsParameter> last;
};

TEST_F(ReportingTest, EventsAreNamedByTheirKind) {
  // Packs and discounts put the good's name in front, while coins ignore it. Book events pad the
  // chapter to two digits, so 3 becomes 03, but `book_option_choice` leaves its 1 as it is.
  const std::tuple<Kind, EventArgs, std::string_view> cases[] = {
      {Kind::purchase_pack_buysucc, {"gold"}, "gold_buysucc"},
      {Kind::purchase_discount_click, {"gold"}, "gold_click"},
      {Kind::purchase_coins_buysucc, {"gold"}, "purchase_coins_buysucc"},
      {Kind::book_start, {1001, 3}, "book_start_1001_03"},
      {Kind::book_complete, {7, 12}, "book_complete_07_12"},
      {Kind::book_node, {1001, 1, 10, 20}, "book_1001_01_10_20"},
      {Kind::book_option_choice, {1001, 1, 10, 20, 0}, "book_choice_1001_1_10_20_0_succ"}};
  for (const auto& [kind, args, name] : cases) EXPECT_EQ(AdjustDotManager::EventName(kind, args), name);
}

TEST_F(ReportingTest, EveryKindWithAFixedNameAndEveryGoodHasARow) {
  Launch();
  const ConfigManager& config = ConfigManager::Instance();
  const auto expectRow = [&](const std::string& name) {
    EXPECT_NE(config.GetAdjustPointToken(name).repeat, 0) << name;
  };
  for (const Kind kind : EnumValues<Kind>()) {
    // A kind that still gives its bare enum name with these arguments has a fixed name and needs a
    // row. The others build their names from the arguments and are passed over here.
    const std::string name = AdjustDotManager::EventName(kind, {"?", "?", "?", "?", "?"});
    if (name == EnumName(kind)) expectRow(name);
  }
  // Packs and sales are reported under the good's own name.
  for (const auto& [id, good] : config.goodDataDic) {
    const auto type = static_cast<GoodType>(good.type);
    if (type == GoodType::Pack || type == GoodType::Discount) {
      expectRow(AdjustDotManager::EventName(Kind::purchase_pack_click, {good.adjust}));
    }
    if (type == GoodType::Pack) expectRow(AdjustDotManager::EventName(Kind::purchase_pack_buysucc, {good.adjust}));
  }
  // The login events are tried again every minute after midnight.
  for (const auto& [point, row] : config.adjustDotDataDic) {
    if (point.starts_with("login")) {
      EXPECT_THAT(row.repeat, AnyOf(1, 3)) << point;
    }
  }
}

TEST_F(ReportingTest, RowsRepeatOnceDailyOrAlways) {
  const auto sendEach = [] {
    Track(Kind::match3_start, {"0001"});
    Track(Kind::login_day_1);
    Track(Kind::video_all);
    Track(Kind::book_launch, {"absent"});
    return std::tuple(Sends("match3_start_0001"), Sends("login_day_1"), Sends("video_all"),
                      Sends("book_absent_launch"));
  };
  Launch();
  // One minute before midnight, so that the skip of 120 seconds below lands at 00:01 on the next
  // day.
  Clock::Hold(Clock::FromUtc({2024, 1, 1, 23, 59}));
  sendEach();
  // `book_absent_launch` is not sent: three of the four kinds reach the native layer, and its
  // count stays 0.
  EXPECT_THAT(NativeCalls("TrackEvent"), SizeIs(3));
  EXPECT_EQ(sendEach(), std::tuple(1, 1, 2, 0));
  Clock::Skip(120 * kTicksPerSecond);
  Launch();
  EXPECT_EQ(sendEach(), std::tuple(1, 2, 3, 0));
  // A clock set back to the day before starts no day.
  Clock::Adjust(-kTicksPerDay);
  Launch();
  EXPECT_EQ(sendEach(), std::tuple(1, 2, 4, 0));
}

TEST_F(ReportingTest, TheDaysFirstPaymentIsSentOnceARun) {
  Launch();
  // A count of 16 is reported as `money_pay_15`. Both calls send that one, but only the first
  // sends `money_pay_today`.
  PayManager::Instance().payCount = 16;
  Track(Kind::money_pay);
  Track(Kind::money_pay);
  EXPECT_EQ(Sends("money_pay_today"), 1);
  EXPECT_EQ(Sends("money_pay_15"), 2);
  // The day is still the same, so it is the new run alone that lets `money_pay_today` go out
  // again.
  Launch();
  Track(Kind::money_pay);
  EXPECT_EQ(Sends("money_pay_today"), 2);
}

TEST_F(ReportingTest, LoginDaysFormStreaks) {
  Launch();
  EXPECT_EQ(Logins(), std::tuple(1, 1, 1));
  Clock::Skip(kTicksPerDay);
  Launch();
  EXPECT_EQ(Logins(), std::tuple(2, 1, 2));
  Clock::Skip(3 * kTicksPerDay);
  Launch();
  EXPECT_EQ(Logins(), std::tuple(1, 2, 3));
  // The day before at a launch is no day of its own; the days go on from there.
  Clock::Adjust(-kTicksPerDay);
  Launch();
  EXPECT_EQ(Logins(), std::tuple(1, 2, 3));

  for (int day = 2; day <= 9; ++day) {
    Clock::Skip(kTicksPerDay);
    // The second notice of a day must change nothing: eight days take the streak from 1 to 9 and
    // the total from 3 to 11.
    for (int notice = 0; notice < 2; ++notice) Bus::Publish(ConstDefine::Event_StartNewDay, "");
  }
  EXPECT_EQ(Logins(), std::tuple(9, 2, 11));
  EXPECT_EQ(Sends("login_continue_day_2"), 1);
  // Sent on the streak's days 7, 8 and 9, hence 3.
  EXPECT_EQ(Sends("login_continue_day_7"), 3);
}

TEST_F(ReportingTest, TheFirstRunReportsItsDiamondsWithTheSituation) {
  Run("native attribution organic");
  Launch(SceneType::Launcher);
  // The starting diamonds are both the amount added and the whole balance, so one number fills
  // both places in the expected text.
  const std::vector<std::string> messages = NativeCalls("OrbaneTrackEvent");
  ASSERT_THAT(messages, Not(IsEmpty()));
  EXPECT_EQ(messages.front(),
            fmt::format("u_event=coin_add\r\nu_model=UNKNOW\r\nu_level=0\r\nu_coin_left={0}\r\nu_page=Launcher\r\n"
                        "u_props_status=0\r\nu_extend1=organic\r\nu_extend2=1704110400\r\nu_extend3=\r\n"
                        "u_coin_added={0}\r\nu_note=GameFirstInit",
                        GlobalDefine::initDiamond));
}

TEST_F(ReportingTest, TheAnalyticsGetEveryLineButFreeText) {
  Launch();
  auto service = std::make_unique<RecordedAnalytics>();
  // Taken before the service is moved away; the object itself stays where it is, so the reference
  // keeps showing the latest event.
  const std::vector<AnalyticsParameter>& sent = service->last;
  SDKBridge::Instance().InitAnalytics(std::move(service));

  DataTrackManager::Instance().TrackEvent(Event::ticket_add, {2, "a=b"});
  ASSERT_THAT(sent, SizeIs(11));
  EXPECT_EQ(sent[8], (AnalyticsParameter{"u_extend3", ""}));
  // A value that contains an equals sign arrives only up to that sign.
  EXPECT_EQ(sent[10], (AnalyticsParameter{"u_note", "a"}));

  NativeCalls("");
  DataTrackManager::Instance().TrackEvent(Event::local_feedback, {"Lovely"});
  // The nine lines common to events, ending with `u_extend3`, are all that is left. The player's
  // text is withheld here, yet the native message below still carries it.
  EXPECT_THAT(sent, SizeIs(9));
  DataTrackManager::Instance().TrackEvent(Event::level_succ);
  EXPECT_THAT(NativeCalls("OrbaneTrackEvent"), ElementsAre(EndsWith("u_note=Lovely\r\n"), EndsWith("u_extend3=\r\n")));
}

TEST_F(ReportingTest, ALevelReportsItsCounters) {
  Launch(SceneType::LevelScene);
  DataTrackManager::Instance().SetULevelAndUModel(SceneType::LevelScene);
  EliminateDataTrack& level = EliminateDataTrack::Instance();
  level.OnGameStart(25);
  level.CommonData.AddUsedProp(EliminateDataTrack::ItemId2DataTrackPropType(0, false));
  // Sets the counters as play would: 4 of the 25 moves are used, which leaves the 21 expected
  // below.
  level.CommonData.u_move_used = 4;
  level.CommonData.u_move_left -= 4;
  // Called to empty the record, so that the exact list below holds only what follows.
  NativeCalls("");
  level.TrackPropUse(DataTrackPropType::hammer);
  level.TrackEvent(Event::coin_use, {9});
  level.TrackEvent(Event::level_start);
  level.TrackEvent(Event::level_succ);
  EXPECT_THAT(
      NativeCalls("OrbaneTrackEvent"),
      ElementsAre(EndsWith("u_props_name=hammer\r\nu_props_used=1\r\nu_move_used=4\r\nu_move_left=21\r\nu_note=1"),
                  EndsWith("u_coin_used=9\r\nu_props_name=goon\r\nu_props_added=1\r\nu_note=Add5Step"),
                  AllOf(HasSubstr("u_model=M001\r\n"),
                        EndsWith("u_move_used=4\r\nu_move_left=21\r\nu_time_used=0\r\nu_score=0\r\n"
                                 "u_stars_count=25\r\nu_magic_all=line_before:hammer:"))));
}

}  // namespace
}  // namespace Zorvik
