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

// The heroine's messages are marked read a moment after they are sent, even when the answer has come in by then.
TEST_F(PhoneLeaveTest, TheHeroinesMessagesAreMarkedReadOnceSent) {
  constexpr std::string_view kTalk = R"([
    {"paragraphId": 10, "number": 10, "content": "The phone buzzed.", "nextId": 1050, "sceneType": "999_0"},
    {"paragraphId": 50, "number": 10, "role": 11, "sayEffect": 3, "content": "Are you up?", "sceneType": "999_0"},
    {"paragraphId": 50, "number": 20, "role": 0, "sayEffect": 3, "content": "", "optionType": 1, "sceneType": "999_0",
     "optionText1": "Yes", "optionParams1": "60,0,0", "optionText2": "No", "optionParams2": "60,0,0"},
    {"paragraphId": 60, "number": 10, "role": 11, "sayEffect": 3, "content": "Come down.", "sceneType": "999_0"},
    {"paragraphId": 60, "number": 20, "role": 0, "sayEffect": 3, "content": "On my way.", "sceneType": "999_0"},
    {"paragraphId": 60, "number": 30, "role": 11, "sayEffect": 3, "content": "Hurry.", "sceneType": "999_0"}
  ])";
  Open(kTalk, 50, 10);
  const auto readMarks = [] {
    std::vector<bool> marks;
    const Ref<BaseWindow> phone = UIManager::Instance().FindWindow("PhoneView");
    for (const auto& bubble : phone->FindDeep("content")->Children()) {
      if (bubble->IsActive()) marks.push_back(bubble->Find("readObj")->IsActive());
    }
    return marks;
  };
  Run("tap PhoneView optionItem1");
  Wait(2.5f);
  ASSERT_EQ(Shown(), "60_20") << "the friend's answer came in and went on";
  EXPECT_EQ(readMarks(), (std::vector<bool>{false, true, false}));

  Run("tap PhoneView talkBtn");  // the heroine's answer appears
  Run("tap PhoneView talkBtn");  // and is sent
  Wait(2.5f);
  ASSERT_EQ(Shown(), "60_30");
  EXPECT_EQ(readMarks(), (std::vector<bool>{false, true, false, true, false}));
}

}  // namespace
}  // namespace Drive
