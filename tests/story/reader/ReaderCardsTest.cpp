
#include "ReaderFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "story/model/BookNode.h"

namespace Drive {
namespace {

using namespace Zorvik;

// A thought that follows a spoken line of the same speaker keeps the card open and still turns it into a cloud, and
// the next spoken line turns it back.
TEST_F(ReaderTest, AThoughtOnAKeptOpenCardIsDrawnAsACloud) {
  constexpr std::string_view kThoughts = R"([
    {"paragraphId": 10, "number": 10, "role": 11, "dialguePos": 2, "content": "Mind the step.", "sceneType": "999_0"},
    {"paragraphId": 10, "number": 20, "role": 11, "dialguePos": 2, "sayEffect": 1, "content": "She never listens.",
     "sceneType": "999_0"},
    {"paragraphId": 10, "number": 30, "role": 11, "dialguePos": 2, "content": "Told you.", "sceneType": "999_0"}
  ])";
  Open(kThoughts, 10, 10);
  const Ref<Image> card = Reader().GetNode().FindDeep<Image>("dialogueBgBodyImg");
  const Ref<Node> marker = Reader().GetNode().FindDeep("imgTalk");
  for (const auto& [node, sprite, isMarked] :
       {std::tuple{"10_20", "img_talk_bubble", false}, std::tuple{"10_30", "img_talk_k_body", true}}) {
    TapScene();
    WaitForLine();
    ASSERT_EQ(Shown(), node);
    EXPECT_EQ(card->GetSprite()->name, sprite) << node;
    EXPECT_EQ(marker->IsActive(), isMarked) << node;
  }
}

// The same speaker shown whole speaks from the narration card, and then from its own card again: one card at a time.
TEST_F(ReaderTest, ASpeakerShownWholeChangesCardsAndNeverShowsBoth) {
  constexpr std::string_view kWhole = R"([
    {"paragraphId": 10, "number": 10, "role": 11, "dialguePos": 2, "content": "Mind the step.", "sceneType": "999_0"},
    {"paragraphId": 10, "number": 20, "role": 11, "dialguePos": 2, "isShowBody": true,
     "content": "Tomas waited by the clock.", "sceneType": "999_0"},
    {"paragraphId": 10, "number": 30, "role": 11, "dialguePos": 2, "content": "Off you go.", "sceneType": "999_0"}
  ])";
  Open(kWhole, 10, 10);
  Node& root = Reader().GetNode();
  for (const auto& [node, isWhole, line] :
       {std::tuple{"10_20", true, "Tomas waited by the clock."}, std::tuple{"10_30", false, "Off you go."}}) {
    TapScene();
    WaitForLine();
    ASSERT_EQ(Shown(), node);
    EXPECT_EQ(root.FindDeep("dialogueNoRoleObj")->IsActive(), isWhole) << node;
    EXPECT_EQ(root.FindDeep("dialogueObj")->IsActive(), !isWhole) << node;
    EXPECT_EQ(root.FindDeep<Text>(isWhole ? "noRoleTalkText" : "talkText")->GetText(), line) << node;
  }
}

TEST_F(ReaderTest, AHugeOrBrokenLineTypesInTimeAndWholeCharactersOnly) {
  StoryModel::BookNodeData line;
  line.paragraphId = 10;
  line.number = 10;
  line.sceneType = "999_0";
  line.content = std::string(200'000, 'a') + "\xff\xfe broken \xe2\x82 and whole \xc3\xa9";
  StoryModel::BookNodeData next = line;
  next.number = 20;
  next.content = "Ünïcödé, ☕ and 🌙 count as one character each.";
  Open({line, next}, 10, 10);

  const auto started = std::chrono::steady_clock::now();
  TapScene();
  Step(10);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  EXPECT_EQ(Shown(), "10_20");

  const Ref<Text> text = Reader().GetNode().FindDeep<Text>("noRoleTalkText");
  Wait(0.6f);
  const int all = text->CharacterCount();
  EXPECT_EQ(all, 45);
  for (int frame = 0; frame < 20; ++frame) {
    const int shown = text->VisibleCharacters();
    EXPECT_TRUE(shown == Text::kAllCharacters || (shown >= 0 && shown <= all)) << shown;
    Step();
  }
  EXPECT_EQ(text->VisibleCharacters(), Text::kAllCharacters);
}

}  // namespace
}  // namespace Drive
