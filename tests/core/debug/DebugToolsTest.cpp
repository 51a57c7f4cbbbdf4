/*
 * Checks the debug tools: the log file of SaveLog, the report of errors to the native side, the
 * error window, the debug options and the frame rate label. Log messages are handled in later
 * frames, so the tests step the world between writing a message and looking for its effect.
 * Messages from a second thread are joined at once, which fixes their place among the others.
 */
#include "core/debug/DebugTools.h"

#include <algorithm>
#include <thread>

#include "core/app/GameDriver.h"
#include "core/debug/FpsComponent.h"
#include "core/debug/SaveLog.h"
#include "engine/platform/DebugOptions.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Text.h"
#include "support/game/ServicesTest.h"
#include "ui/popups/ErrorView.h"

namespace Zorvik {
namespace {

using namespace testing;

class DebugToolsTest : public Drive::ServicesTest {
protected:
  // A file that doesn't exist reads as empty text, so a matcher fails with a message instead of
  // the test breaking off.
  static std::string LogFile() { return Files::Read(SaveLog::kFileName).value_or(""); }
};

TEST_F(DebugToolsTest, TheLogReachesItsFileALineAFrameAndLosesNone) {
  Game();
  Node::Create("log")->Add<SaveLog>();
  EXPECT_THAT(LogFile(), StartsWith("\r\n\r\n---------2024-01-01 12:00:00\nVersion of the runtime: "));
  Log::Warning("one");
  std::jthread([] { Log::Error("two"); }).join();
  Log::Info("three");

  // One file operation fails here, so two frames bring only the first line. It must be tried
  // again, not dropped.
  Files::FailStep(1);
  Step(2);
  EXPECT_THAT(LogFile(), EndsWith("\n[MSG]:one--[station]:-[LogType]:Warning\n"));
  Step();
  EXPECT_THAT(LogFile(), EndsWith("\n[MSG]:two--[station]:-[LogType]:error\n"));
  // The third line is still waiting, and no further frame runs: quitting has to write out the
  // rest.
  Game().Quit();
  EXPECT_THAT(LogFile(), EndsWith("\n[MSG]:three--[station]:-[LogType]:Log\n"));
}

TEST_F(DebugToolsTest, OnlyErrorsOfTheMainThreadAreReported) {
  Launch();
  DebugTools::Attach(GameDriver::Instance().GetNode());
  NativeCalls("");
  Log::Warning("mild");
  std::jthread([] { Log::Error("elsewhere"); }).join();
  Log::Write(LogType::Exception, "first\r\nsecond");
  Step(3);
  // Exactly one report is expected: the warning is too mild and the other error came from a second
  // thread. In the note each line break, \r\n, turns into a single pair of colons, which keeps the
  // text on one line.
  EXPECT_THAT(NativeCalls("OrbaneTrackEvent"),
              ElementsAre(AllOf(StartsWith("u_event=bug_log"), EndsWith("u_note=first::second::\r\n"))));
  // DebugMode was not switched on in this test, so the error is reported without a window.
  EXPECT_FALSE(IsShowing("ErrorView"));
}

TEST_F(DebugToolsTest, InDebugModeOneErrorWindowShowsTheLatestError) {
  Launch();
  DebugTools::Attach(GameDriver::Instance().GetNode());
  GameDriver::Instance().DebugMode = true;
  Log::Error("first");
  Step();
  Log::Error("second");
  Step(3);
  Run("expect ErrorView/errorText contains second");
  const auto errors = World::Root().GetAllInChildren<UI::ErrorView>();
  // The second error goes into the window that is already open, and its text replaces the first
  // instead of being added to it.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0]->GetNode().FindDeep<Text>("errorText")->GetText(), Not(HasSubstr("first")));
}

TEST_F(DebugToolsTest, TheOptionsAreHarmlessWithNoLevel) {
  Launch();
  DebugTools::Attach(GameDriver::Instance().GetNode());
  const auto fps = Node::Create("fps")->Add<FpsComponent>();
  GameDriver::Instance().DebugMode = true;
  DebugOptions::Show();
  // The options are tapped with no level running, so those meant for a level must cope without
  // one. The wait of 1.1 s gives the frame rate time to be measured.
  Run(R"(tap DebugOptions AddStepTo999
         tap DebugOptions ExchangeCellMode
         tap DebugOptions AutoPlayMode
         wait 1.1
         expect DebugOptions/ExchangeCellMode contains off
         expect OverlayText/label contains FPS)");
  EXPECT_TRUE(GameDriver::Instance().AutoPlayMode);
  EXPECT_NEAR(fps->GetFps(), 60, 1);
}

TEST_F(DebugToolsTest, TheFrameRateTurnsGreenAtThirty) {
  Launch();
  Node::Create("fps")->Add<FpsComponent>();
  GameDriver::Instance().DebugMode = true;
  struct Case {
    float framesPerSecond;
    int shown;
    Color color;
  };
  // The rate is cut, not rounded: 29.5 shows as 29 and stays red, 30.5 shows as 30 and is green.
  for (const Case& c : {Case{29.5f, 29, Color::Hex(0xFF0000)}, Case{30.5f, 30, Color::Hex(0x00FF00)}}) {
    // 32 frames take about 1.08 s at 29.5 and 1.05 s at 30.5, so more than a full second passes at
    // either rate.
    for (int frame = 0; frame < 32; ++frame) World::Step(1 / c.framesPerSecond);
    ASSERT_EQ(FpsComponent::GetFps(), c.shown);
    Node* overlay = World::Root().TryFindDeep("OverlayText");
    ASSERT_TRUE(overlay);
    const auto labels = overlay->GetAllInChildren<Text>();
    const auto rate =
        std::ranges::find_if(labels, [](const auto& label) { return label->GetText().starts_with("FPS"); });
    ASSERT_NE(rate, labels.end());
    EXPECT_EQ((*rate)->GetText(), fmt::format("FPS: {}", c.shown));
    EXPECT_EQ((*rate)->GetColor(), c.color) << c.shown;
  }
}

}  // namespace
}  // namespace Zorvik
