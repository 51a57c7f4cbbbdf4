/*
 * Checks the welcome window's spoken line: how long it takes to type, and that a tap leads on to
 * the start window only once it has been typed out. The window is shown first, then its model and
 * entrance are started by hand.
 */
#include <algorithm>
#include <set>

#include "engine/base/Diagnostics.h"
#include "level/EliminateManager.h"
#include "level/intro/UIWelcome2Eliminate.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

const std::set<std::string> kAbsentNeighbours = {"template HallView"};

class WelcomeWindowTest : public Drive::GameTest {
protected:
  void TearDown() override {
    const auto& missing = Diagnostics::Missing();
    if (std::ranges::all_of(missing, [](const std::string& name) { return kAbsentNeighbours.contains(name); })) {
      Game().AcceptMissing();
    }
    GameTest::TearDown();
  }
};

// The values fit 0.2 s plus 0.006 s a character, held at 0.8 s: 50 characters give 0.5, and 400
// would give 2.6 without the bound.
TEST_F(WelcomeWindowTest, TypingTakesLongerForLongerLinesWithinItsBounds) {
  EXPECT_FLOAT_EQ(UI::UIWelcome2Eliminate::TypingSeconds(0), 0.2f);
  EXPECT_FLOAT_EQ(UI::UIWelcome2Eliminate::TypingSeconds(50), 0.5f);
  EXPECT_FLOAT_EQ(UI::UIWelcome2Eliminate::TypingSeconds(100), 0.8f);
  EXPECT_FLOAT_EQ(UI::UIWelcome2Eliminate::TypingSeconds(400), 0.8f);
}

TEST_F(WelcomeWindowTest, TheLineIsTypedOutAndATapThenLeadsToTheLevelStart) {
  Run("hall");
  EliminateManager::Instance().HadShowUIStart = true;
  const auto welcome = UIManager::Instance().ShowWindow<UI::UIWelcome2Eliminate>("UIWelcome2Eliminate");
  ASSERT_TRUE(welcome);
  EXPECT_FALSE(EliminateManager::Instance().NeedShowWelcomeWnd());
  Run("tap UIWelcome2Eliminate ClickMaskBtn");
  Wait(1);
  EXPECT_FALSE(UIManager::Instance().IsShowWindow("UIStart")) << "a tap before the line is typed does nothing";

  welcome->CreateRoleModel();
  welcome->PlayEnterAnim();
  Wait(2);
  EXPECT_TRUE(welcome->IsTalkingOver());
  // Takes a picture only when the environment variable names a folder; getenv gives null
  // otherwise.
  if (const char* shots = std::getenv("ZORVIK_TEST_SHOTS")) Run(fmt::format("shot {}/welcome.png", shots));
  Run("expect UIWelcome2Eliminate/talkTextComponent contains Howdy!");
  Run("tap UIWelcome2Eliminate ClickMaskBtn");
  Run("until window UIStart");
  EXPECT_EQ(EliminateManager::Instance().OriginType, GoEliminateOriginType::HallView_home);
}

}  // namespace
}  // namespace Zorvik
