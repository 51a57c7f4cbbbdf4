/*
 * Feeds raw presses, moves and keys through InputFeed and checks what Input shows frame by frame.
 * Events queue up between frames and each step deals out as many as keep their order visible, so a
 * quick tap or a repeated key is not lost. The last test checks how window points map to the
 * letterboxed screen.
 */
#include "engine/platform/Input.h"

#include "engine/platform/Screen.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class InputTest : public EngineTest {
protected:
  /// The next frame's touches, as "0 Began 10".
  static std::string NextTouches() {
    Step();
    std::vector<std::string> touches;
    for (const Touch& touch : Input::Touches()) {
      touches.push_back(fmt::format("{} {} {}", touch.fingerId, touch.phase, touch.position.x));
    }
    return fmt::format("{}", fmt::join(touches, ", "));
  }
};

TEST_F(InputTest, AFlickAndAClickWithinOneFrameAreDealtOutInOrder) {
  InputFeed::Press({10, 0});
  InputFeed::Move({50, 0});
  InputFeed::Move({90, 0});
  InputFeed::Release();
  InputFeed::Press({7, 0});
  InputFeed::Release();

  EXPECT_EQ(NextTouches(), "0 Began 10");
  EXPECT_TRUE(Input::WasPressed() && Input::IsHeld());
  EXPECT_EQ(NextTouches(), "0 Moved 90");
  // Both moves fall into one frame: 90 - 10 = 80. The release waits for a frame of its own, as
  // does the second press after it.
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(80, 0));
  EXPECT_TRUE(Input::IsHeld() && !Input::WasPressed());
  EXPECT_EQ(NextTouches(), "0 Ended 90");
  EXPECT_TRUE(Input::WasReleased() && !Input::IsHeld());
  EXPECT_EQ(NextTouches(), "0 Began 7");
  EXPECT_EQ(NextTouches(), "0 Ended 7");
  EXPECT_EQ(NextTouches(), "");
}

TEST_F(InputTest, ASecondFingerNeverBecomesThePointerAndLosingFocusCancelsIt) {
  InputFeed::Press({1, 0}, 70);
  InputFeed::Press({2, 0}, 80);
  // The feed's ids 70 and 80 come out as the small ids 0 and 1.
  EXPECT_EQ(NextTouches(), "0 Began 1, 1 Began 2");
  InputFeed::Release(70);
  InputFeed::Move({3, 0}, 80);
  EXPECT_EQ(NextTouches(), "0 Ended 1, 1 Moved 3");
  EXPECT_EQ(NextTouches(), "1 Stationary 3");
  EXPECT_FALSE(Input::IsHeld());
  // The pointer stays where the first finger left it, although the second one is still down and
  // has moved to 3.
  EXPECT_EQ(Input::PointerPosition().x, 1);

  InputFeed::CancelAll();
  // The finger is already cancelled, so its late release must not add an Ended touch.
  InputFeed::Release(80);
  EXPECT_EQ(NextTouches(), "1 Canceled 3");
  EXPECT_EQ(NextTouches(), "");
}

TEST_F(InputTest, KeysAndTextKeepTheirOrder) {
  InputFeed::Type("a");
  InputFeed::Type("b");
  InputFeed::PressKey(Key::Backspace);
  InputFeed::PressKey(Key::Backspace);
  InputFeed::Type("c");
  std::string seen;
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    seen += Input::TypedText() + (Input::WasKeyPressed(Key::Backspace) ? "<|" : "|");
  }
  // Each bar ends a frame. Text typed in a row shares one, but each Backspace needs its own, and
  // "c" has to wait until both are through.
  EXPECT_EQ(seen, "ab|<|<|c||");
}

TEST(ScreenTest, WindowPointsAllowForTheLetterbox) {
  EXPECT_EQ(Screen::Fit({2000, 960}), glm::ivec2(540, 960));
  // An empty window still gives one pixel each way, so no size is zero.
  EXPECT_EQ(Screen::Fit({0, 0}), glm::ivec2(1, 1));
  // The picture is 540 wide in a window of 2000, which leaves a bar of (2000 - 540) / 2 = 730.
  // Window y runs down and screen y up, so the top is 1920.
  EXPECT_THAT(Screen::FromWindow({730, 0}, {2000, 960}), IsNear(Vec2(0, 1920)));
  EXPECT_THAT(Screen::FromWindow({270, 740}, {270, 1000}), IsNear(Vec2(1080, 0)));
}

}  // namespace
}  // namespace Engine
