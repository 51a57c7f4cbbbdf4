#include "ReaderFixture.h"
#include "ui/window/UIManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

// Two messages from a friend, then the story goes on outside the phone.
constexpr std::string_view kChat = R"([
  {"paragraphId": 10, "number": 10, "content": "The phone buzzed.", "nextId": 1050, "sceneType": "999_0"},
  {"paragraphId": 50, "number": 10, "role": 11, "sayEffect": 3, "content": "Are you up?", "sceneType": "999_0"},
  {"paragraphId": 50, "number": 20, "role": 11, "sayEffect": 3, "content": "Come to the quay.", "sceneType": "999_0"},
  {"paragraphId": 50, "number": 30, "content": "The phone went dark.", "sceneType": "999_0"}
])";

using PhoneLeaveTest = ReaderTest;

// The node after the chat waits in the phone until the player taps on; then the phone closes and hands it back once.
TEST_F(PhoneLeaveTest, TheNodeAfterTheChatWaitsForATapAndIsPlayedOnce) {
  Open(kChat, 50, 10);
  ASSERT_TRUE(IsShowing("PhoneView"));
  Wait(3);
  EXPECT_TRUE(IsShowing("PhoneView")) << "the last message is still being read";
  EXPECT_NE(Shown(), "50_30");

  int played = 0;
  Bus::Subscribe(Owner::Run(), ConstDefine::Event_StoryNodePlay, [&](const auto&) { ++played; });
  Run("tap PhoneView talkBtn");
  Wait(1.5f);
  EXPECT_FALSE(IsShowing("PhoneView"));
  EXPECT_EQ(Shown(), "50_30");
  EXPECT_EQ(played, 1);
  Run("tap-at 540 300");
  Wait(0.5f);
  EXPECT_EQ(played, 1) << "a tap after the phone closed plays nothing twice";
}

}  // namespace
}  // namespace Drive
