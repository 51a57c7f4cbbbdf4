
#include "ReaderFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "story/model/BookNode.h"

namespace Drive {
namespace {

using namespace Zorvik;

/// A rectangle of the node's space on the screen, for a node that is neither turned nor mirrored twice.
Rect OnScreen(const Node& node, const Rect& local) {
  const Vec2 a = Canvas::LocalToScreen(node, local.min);
  const Vec2 b = Canvas::LocalToScreen(node, local.max);
  return {glm::min(a, b), glm::max(a, b)};
}

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f && inner.max.x <= outer.max.x + 0.5f &&
         inner.max.y <= outer.max.y + 0.5f;
}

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

// The name box takes only as much as the name tab shows at its own size, on either side of the card; a name of blanks
// is no name.
TEST_F(ReaderTest, TheNameTabHoldsWhatTheNameBoxTakesAndBlanksAreNoName) {
  constexpr std::string_view kNaming = R"([
    {"paragraphId": 10, "number": 10, "role": 1, "optionType": 3, "content": "Who are you?", "sceneType": "999_0"},
    {"paragraphId": 10, "number": 20, "role": 1, "dialguePos": 1, "content": "That's me.", "sceneType": "999_0"},
    {"paragraphId": 10, "number": 30, "role": 1, "dialguePos": 2, "content": "Still me.", "sceneType": "999_0"}
  ])";
  struct Case {
    std::string_view typed;
    std::string_view tab;
  };
  for (const Case& c : {Case{"   ", ""}, Case{"Ada", "ADA"}, Case{"WWWWWWWWWWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWW"},
                        Case{"Wilhelmina Anastasia Rosalind", "WILHELMINA ANAST"}}) {
    Open(kNaming, 10, 10);
    Node& root = Reader().GetNode();
    root.FindDeep<InputField>("nameInput")->SetText("");
    Run("tap StoryView nameInput");
    Run(fmt::format("type \"{}\"", c.typed));
    Run("tap StoryView sureNameBtn");
    WaitForLine();
    if (c.tab.empty()) {
      EXPECT_EQ(Shown(), "10_10") << "a name of blanks is refused";
      EXPECT_TRUE(root.FindDeep("selectNamePanel")->IsActive());
      continue;
    }
    for (const std::string_view node : {"10_20", "10_30"}) {
      if (node != "10_20") {
        TapScene();
        WaitForLine();
      }
      ASSERT_EQ(Shown(), node) << c.typed;
      const Text& name = *root.FindDeep<Text>("nameText");
      Node& tab = *root.FindDeep("dialogueBgTopImg");
      EXPECT_EQ(name.GetText(), c.tab);
      EXPECT_FLOAT_EQ(name.ShrinkScale(), 1) << c.typed << " keeps its size";
      EXPECT_TRUE(Holds(OnScreen(tab, tab.Rect().LocalRect()), OnScreen(name.GetNode(), name.InkBounds())))
          << c.typed << " at " << node;
      EXPECT_TRUE(Holds({Vec2(0), Vec2(1080, 1920)}, OnScreen(tab, tab.Rect().LocalRect()))) << c.typed;
    }
  }
}

// The longest that a node may offer, four choices of several lines, two of them priced, under a line of three rows:
// on the speaker's card, on the narration card and on the phone, the list stays on the screen, each wording whole in
// its pill at its own size and clear of the price and the swap.
TEST_F(ReaderTest, FourLongChoicesUnderALongLineStayOnTheScreen) {
  constexpr std::string_view kChoices = R"(
    "optionText1": "Tell her everything about the lantern, the letter and the key you found under the stairs",
    "optionParams1": "20,0,0",
    "optionText2": "Say that the shop is not for sale, not today and not on any other day either",
    "optionParams2": "20,0,0",
    "optionText3": "Walk out of the shop without a word and follow him down the hill to the harbour",
    "optionParams3": "20,0,0",
    "optionText4": "Laugh, pour two cups of tea and ask him to sit down", "optionParams4": "20,0,0")";
  constexpr std::string_view kLine =
      "The lamp-maker stood in the doorway with his hat in his hands, and for a long moment nobody in the shop said a "
      "single word, not even the cat.";
  struct Case {
    std::string_view where;
    std::string_view speaker;
    std::string_view before;
  };
  for (const Case& c :
       {Case{"the speaker's card", R"("role": 11, "dialguePos": 2)", ""},
        Case{"the narration card", R"("role": 0)", ""},
        Case{"the phone", R"("role": 0, "sayEffect": 3)", R"("role": 11, "sayEffect": 3, "content": "Are you up?")"}}) {
    Price(10, 20, 2, 9);
    Price(10, 20, 4, 30);
    SetWallet(25, 2);
    Open(fmt::format(R"([
      {{"paragraphId": 10, "number": 10, "sceneType": "999_0", {}}},
      {{"paragraphId": 10, "number": 20, {}, "optionType": 1, "content": "{}", "sceneType": "999_0", {}}},
      {{"paragraphId": 20, "number": 10, "content": "Done.", "sceneType": "999_0"}}
    ])",
                     c.before.empty() ? R"("content": "Before.")" : c.before, c.speaker, kLine, kChoices),
         10, 20);
    WaitForLine();
    Wait(1);
    const Engine::JsonValue answer = Run("check-choices");
    ASSERT_TRUE(answer.Find("choices")) << c.where;
    EXPECT_EQ(answer.Find("choices")->AsInt(), 4) << c.where;
  }
}

}  // namespace
}  // namespace Drive
