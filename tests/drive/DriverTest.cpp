/*
 * Tests the driver that plays the game through text commands: tapping, waiting, expecting, random
 * play and starting boards. Most tests build a small shop window whose buttons note their sibling
 * index in a list and publish it as a topic, so a command's effect can be read from either.
 * Commands that must fail go through a helper that turns the thrown error into text.
 */
#include "engine/base/Bus.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Error.h"
#include "engine/platform/DebugOptions.h"
#include "engine/platform/OverlayText.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "support/game/GameTest.h"

namespace Drive {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Topic<int> kPing{"Ping"};

class DriverTest : public GameTest {
protected:
  /// Three buttons: one in the open, one half under a cover, and one wholly under it.
  void ShowWindow() {
    // The cover spans 100 either side of the centre line. The second item reaches from -10 to 190
    // and has its middle at 90, under the cover, so a tap must find the free strip above 100.
    Run(R"(spawn-xml <Node name="Shop" anchor="fill"> )"
        R"(<Image name="item" size="200 200" pos="0 500"><Button/><Text name="price" text="25"/></Image>)"
        R"(<Image name="item" size="200 200" pos="0 90"><Button/></Image>)"
        R"(<Image name="covered" size="100 100"><Button/></Image>)"
        R"(<Image name="cover" size="1080 200"/>)"
        R"(<Image name="hidden" size="200 200" active="false"><Button/></Image></Node>)");
    for (const Ref<Button>& button : World::Root().GetAllInChildren<Button>()) {
      button->OnClick(*button, [this, button] {
        clicks.push_back(button->GetNode().SiblingIndex());
        Bus::Publish(kPing, clicks.back());
      });
    }
  }

  // Returns the message of the error a command throws, or a fixed text if it succeeds. Only Error
  // is caught; other exceptions still end the test.
  std::string FailureOf(std::string_view line) {
    try {
      Run(line);
    } catch (const Error& error) {
      return error.what();
    }
    return "no failure";
  }

  std::vector<int> clicks;
};

TEST_F(DriverTest, TapsGoThroughHitTesting) {
  ShowWindow();
  // The point 460 down lies 500 above the screen's centre, on the first item, while 960 is the
  // centre itself and hits the cover. Four taps therefore make three clicks.
  Run("tap Shop item[1] \n tap Shop price \n tap-at 540 460 \n tap-at 540 960");
  EXPECT_THAT(FailureOf("tap Shop covered"), HasSubstr("Shop/cover"));
  EXPECT_THAT(FailureOf("tap Shop hidden"), HasSubstr("shows no hidden"));
  EXPECT_THAT(FailureOf("tap Hall item"), HasSubstr("not showing"));
  EXPECT_THAT(clicks, ElementsAre(1, 0, 0));
}

TEST_F(DriverTest, ATopicOfTheLastTapCountsOnce) {
  ShowWindow();
  Run("tap Shop item \n until topic Ping");
  EXPECT_THAT(FailureOf("until topic Ping"), HasSubstr("waited 60 s"));
  // Waiting used the topic up for further waits but left it in this list, which is emptied by
  // being read.
  EXPECT_EQ(Run("topics").ToText(), R"({"topics":[{"name":"Ping","payload":"0"}]})");
  EXPECT_EQ(Run("topics").ToText(), R"({"topics":[]})");
}

TEST_F(DriverTest, ExpectsStateWidgetsAndSaves) {
  ShowWindow();
  // The ticks are beyond what a double holds exactly: near this size its values lie 128 apart. The
  // comparison below, with a number smaller by one, passes only if both stay integers.
  Files::Write("common", R"({"ticks":638397072000000001,"name":"A # B","list":[1,2]})");
  Run(R"(expect Shop/item 25  # a comment
         expect Shop/item/price >= 25
         expect live.nodes > 5
         expect save:common.name "A # B"
         expect save:common.ticks > 638397072000000000
         expect save:common.list contains 2
         expect save:common.list [1, 2])");
  // A value that is absent fails even under !=, so a misspelt path cannot pass unnoticed.
  for (const char* line : {"expect Shop/item 26", "expect Shop/item < 25", "expect nothing != 1",
                           "expect save:absent.a 1", "expect exceptions", "wait -1", "wait 1 2", "tap-at 1 x", "fly"}) {
    EXPECT_NE(FailureOf(line), "no failure") << line;
  }
}

TEST_F(DriverTest, RestWaitsForTweensThatEnd) {
  Run("stage");
  // This tween never ends; if rest waited for it too, the command below could not finish.
  Tween::Delay(Owner::Run(), 1).SetLoops(Tween::kForever);
  Tween::Delay(Owner::Run(), 2);
  Run("until rest");
  EXPECT_EQ(Tween::ActiveCount(), 1);
}

TEST_F(DriverTest, ProblemsFailARunUnlessTheyWereExpected) {
  Run("stage");
  Diagnostics::ReportMissing("sprite", "lantern");
  Run("stage");
  // The second stage does not wipe the report, so the problem is still there to throw.
  EXPECT_THROW(Game().CheckProblems(), Error);
  Run("expect missing.0 contains lantern");
}

TEST_F(DriverTest, TheMonkeyRepeatsItselfAndFavoursControls) {
  // A copy taken before the first run. Putting it back below makes the second run draw the same
  // numbers.
  const RandomSource dice = Game().Dice();
  ShowWindow();
  const int actions = Run("monkey 20").Find("actions")->AsInt();
  // Also empties the list, so that the second run's clicks can be compared on their own.
  const std::vector<int> first = std::exchange(clicks, {});
  EXPECT_GT(std::ssize(first), actions / 2);

  Game().Dice() = dice;
  Run("stage");
  ShowWindow();
  Run("monkey 20");
  EXPECT_EQ(clicks, first);
}

TEST_F(DriverTest, ABoardFollowsAWonOneAtOnce) {
  Run("board 1");
  ASSERT_EQ(Run("play").Find("result")->AsString(), "won");
  // No command leaves the won board first; starting the next one has to cope with that itself.
  EXPECT_EQ(FailureOf("board 2"), "no failure");
  Run("expect level.number 2");
}

TEST_F(DriverTest, TheDebugPanelAndTheOverlayStandOverEverything) {
  ShowWindow();
  bool isOn = false;
  int uses = 0;
  DebugOptions::AddSwitch(
      Owner::Run(), "Lamp", [&] { return isOn; }, [&](bool on) { isOn = on; });
  DebugOptions::AddAction(Owner::Run(), "Ring", [&] { ++uses; });
  DebugOptions::Show();
  Run("tap DebugOptions Lamp \n tap DebugOptions Ring \n expect DebugOptions/Lamp Lamp: on");
  EXPECT_NE(FailureOf("tap Shop item"), "no failure");
  OverlayText::Draw("FPS: 60", {0, 0}, 35, Color::White());
  Step();
  Run("expect OverlayText/label FPS: 60 \n tap DebugOptions closeBtn \n tap Shop item");
  // The text was drawn once and not again, so it has gone after the frames of the taps.
  EXPECT_THAT(FailureOf("expect OverlayText/label FPS: 60"), HasSubstr("absent"));
  EXPECT_EQ(uses, 1);
}

}  // namespace
}  // namespace Drive
