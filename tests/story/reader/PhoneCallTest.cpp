#include "ReaderFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "story/reader/phone/PhoneView.h"
#include "ui/window/UIManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

using PhoneCallTest = ReaderTest;

/// The node's rectangle on the screen.
Rect OnScreen(Node& node) {
  const Rect local = node.Rect().LocalRect();
  const Vec2 a = Canvas::LocalToScreen(node, local.min);
  const Vec2 b = Canvas::LocalToScreen(node, local.max);
  return {glm::min(a, b), glm::max(a, b)};
}

/// Whether one of the call's pictures that are drawn covers the whole screen of the phone.
bool CallPictureFillsThePhone(Node& phone) {
  const Rect screen = OnScreen(*phone.FindDeep("voice"));
  for (const char* name : {"voiceBack", "voiceBg"}) {
    const Ref<RawImage> picture = phone.FindDeep(name)->Get<RawImage>();
    if (!picture || !picture->IsEnabled() || !picture->GetTexture()) continue;
    if (picture->GetTexture()->Name() != "img_phone_call") continue;
    const Rect drawn = OnScreen(picture->GetNode());
    if (drawn.min.x <= screen.min.x && drawn.min.y <= screen.min.y && drawn.max.x >= screen.max.x &&
        drawn.max.y >= screen.max.y)
      return true;
  }
  return false;
}

// While it rings the call fills the phone with its picture, from its first frame until it has been answered.
TEST_F(PhoneCallTest, TheCallsPictureFillsThePhoneFromItsFirstFrame) {
  Open(kCall, 10, 10);
  const auto phone = UIManager::Instance().FindWindow<UI::PhoneView>("PhoneView");
  ASSERT_TRUE(phone);
  Node& root = phone->GetNode();
  EXPECT_TRUE(CallPictureFillsThePhone(root)) << "the first frame";
  Wait(3);
  EXPECT_TRUE(CallPictureFillsThePhone(root)) << "ringing";
  Run("tap PhoneView pickBtn");
  Wait(0.25f);
  EXPECT_TRUE(CallPictureFillsThePhone(root)) << "answering";
  Wait(1.5f);
  EXPECT_TRUE(CallPictureFillsThePhone(root)) << "answered";
}

// The call's own card turns for the heroine's lines, reads the right way round and holds the whole line; the chat's
// message template is left as it is.
TEST_F(PhoneCallTest, TheHeroinesLinesTurnTheCallsCardAndNotTheChats) {
  Open(kCall, 10, 10);
  const auto phone = UIManager::Instance().FindWindow<UI::PhoneView>("PhoneView");
  ASSERT_TRUE(phone);
  Node& root = phone->GetNode();
  Node& card = *root.FindDeep("voiceContent")->Find("dialogueBg");
  Node& line = root.FindDeep<Text>("contentText")->GetNode();
  Node& chatBubble = *root.FindDeep("nodeItem")->FindDeep("dialogueBg");

  Run("tap PhoneView pickBtn");
  Wait(1.5f);
  EXPECT_FLOAT_EQ(card.LocalScale().x, 1);
  const float callerY = card.LocalPosition().y;

  Run("tap PhoneView dialogueBgBtn");
  Wait(1.5f);
  ASSERT_EQ(Shown(), "10_20");
  EXPECT_FLOAT_EQ(card.LocalScale().x, -1);
  EXPECT_GT(line.WorldScale().x, 0) << "the line reads the right way round";
  EXPECT_LT(card.LocalPosition().y, callerY) << "the heroine's lines stand lower";
  EXPECT_FLOAT_EQ(chatBubble.LocalScale().x, 1) << "the chat's bubbles are not turned by a call";
  const Text& text = *root.FindDeep<Text>("contentText");
  EXPECT_GE(line.Rect().Size().y, text.PreferredHeight());
  EXPECT_GT(card.Rect().Size().y, line.Rect().Size().y) << "the card holds the whole line";
  EXPECT_EQ(root.FindDeep<Text>("voiceNameText2")->GetText(), "You") << "the nameless heroine, as the reader heads her";
}

}  // namespace
}  // namespace Drive
