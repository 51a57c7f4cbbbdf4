#include "ReaderFixture.h"
#include "ui/window/UIManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

// A friend writes, the heroine answers, the friend writes again and the heroine answers again.
constexpr std::string_view kChat = R"([
  {"paragraphId": 10, "number": 10, "content": "The phone buzzed.", "nextId": 1050, "sceneType": "999_0"},
  {"paragraphId": 50, "number": 10, "role": 11, "sayEffect": 3, "content": "Are you up?", "sceneType": "999_0"},
  {"paragraphId": 50, "number": 20, "role": 0, "sayEffect": 3, "content": "I am now.", "sceneType": "999_0"},
  {"paragraphId": 50, "number": 30, "role": 11, "sayEffect": 3, "content": "Come to the quay.", "sceneType": "999_0"},
  {"paragraphId": 50, "number": 40, "role": 0, "sayEffect": 3, "content": "On my way.", "sceneType": "999_0"},
  {"paragraphId": 50, "number": 50, "role": 11, "sayEffect": 3, "content": "Hurry.", "sceneType": "999_0"}
])";

// From a message handed back to the next one's arrival, the chat still shows the old one.
constexpr float kBetweenMessages = 0.15f;
// The friend's typing mark stands this long before the message.
constexpr float kTyping = 1;

class PhoneChatTapsTest : public ReaderTest {
protected:
  int ShownMessages() {
    int shown = 0;
    const Ref<BaseWindow> phone = UIManager::Instance().FindWindow("PhoneView");
    for (const auto& bubble : phone->FindDeep("content")->Children()) shown += bubble->IsActive() ? 1 : 0;
    return shown;
  }
  void TapChat() { Run("tap PhoneView talkBtn"); }
};

// A tap that lands while the next message is on its way is not lost: it shows that message when it comes, and the
// tap after it sends it.
TEST_F(PhoneChatTapsTest, ATapBetweenTwoMessagesCountsForTheNext) {
  Open(kChat, 50, 10);
  ASSERT_EQ(Shown(), "50_20");
  TapChat();  // the heroine's answer appears
  TapChat();  // and is sent; the friend starts typing
  Wait(kTyping + kBetweenMessages + 0.2f);
  ASSERT_EQ(ShownMessages(), 3) << "the friend's second message came in and went on by itself";
  Wait(kBetweenMessages);
  TapChat();  // before the heroine's second answer has come
  Wait(0.5f);
  EXPECT_EQ(Shown(), "50_40");
  EXPECT_EQ(ShownMessages(), 4) << "the tap showed the answer that came after it";
  TapChat();
  Wait(0.5f);
  EXPECT_NE(Shown(), "50_40") << "one more tap sends it";
}

// Every tap counts once: two quick taps on a shown answer send it and do nothing more to the one after.
TEST_F(PhoneChatTapsTest, TwoTapsOnAnAnswerSendItOnce) {
  Open(kChat, 50, 10);
  TapChat();
  TapChat();
  TapChat();
  Wait(0.5f);
  EXPECT_EQ(Shown(), "50_30") << "the third tap waits for the friend, who is typing";
  EXPECT_EQ(ShownMessages(), 2);
}

}  // namespace
}  // namespace Drive
