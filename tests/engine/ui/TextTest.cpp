/*
 * Follows text from its markup to its pixels: parsing into styled characters, breaking into lines,
 * measuring, placing carets and drawing. The parsing and wrapping tests call the parsers and
 * TextLayout directly, while the others put one label on the canvas through Label and ask it for
 * sizes or look at the picture. Ink reads the last captured picture, so a Capture has to come
 * between a change to the label and the look at its colours.
 */
#include "engine/ui/text/Text.h"

#include "engine/base/Utf8.h"
#include "engine/render/Graphics.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"
#include "support/engine/InterfaceTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TextTest : public InterfaceTest {
protected:
  // Clears the canvas first, so a test can call it repeatedly and still have a single label in the
  // picture. Attribute values in `fields` may use single quotes, as the name does.
  Ref<Text> Label(std::string_view fields) {
    canvas->DestroyChildren();
    return Show(fmt::format("<Text name='label' {}/>", fields))->Get<Text>();
  }

  /// The box around the captured pixels of one colour, in the canvas.
  Rect Ink(Pixel color) const {
    // The box starts inside out, so a colour that is nowhere leaves it empty. Only every second
    // point is sampled, which is one reason why the tests compare edges with a tolerance.
    Rect box{Vec2(1e6f), Vec2(-1e6f)};
    for (int y = -400; y < 400; y += 2) {
      for (int x = -500; x < 500; x += 2) {
        if (PixelAt(x, y) == color) box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x, y))};
      }
    }
    return box;
  }

  // Lays the text out at size 10 without a canvas. Lines hold character positions rather than
  // bytes, hence the Utf8 substring, and they keep their trailing spaces and line breaks.
  static std::vector<std::string> Wrapped(std::string_view text, float width) {
    TextLayout layout(ParsePlainText(text, 10), Font::Lato, 10);
    layout.Place({Vec2(0), Vec2(width)}, {.wrap = true});
    std::vector<std::string> lines;
    for (const auto& line : layout.Lines())
      lines.emplace_back(Utf8::Substring(text, line.begin, line.end - line.begin));
    return lines;
  }
};

TEST_F(TextTest, TagsNestAndAnythingElseIsText) {
  const auto text = ParseRichText("<color=#F00>a<b><size=60>b<color=#00FF0080>c</color>d</size></b></color>e</b>", 40);
  // Only a to e are left: the last closing tag has nothing to close and gives no character.
  ASSERT_EQ(text.size(), 5u);
  EXPECT_EQ(text[2].color, Color::Hex(0x00FF00, 128 / 255.0f));
  // Closing the inner colour brings back the red around it, while size and boldness stay as they
  // were.
  EXPECT_EQ(std::tuple(text[3].color, text[3].size, text[3].isBold), std::tuple(Color::Hex(0xFF0000), 60, true));
  EXPECT_EQ(std::tuple(text[4].color.has_value(), text[4].size, text[4].isBold), std::tuple(false, 40, false));
  // A malformed tag is kept letter by letter, so there are as many characters as bytes in these
  // ASCII samples.
  for (const std::string_view plain : {"1 < 2 > 0", "<color=#XYZ>", "<size=big>", "<color", "<>"}) {
    EXPECT_EQ(ParseRichText(plain, 40).size(), plain.size()) << plain;
  }
}

// What a player typed shows as typed inside a styled line, and takes the line's style rather than setting one.
TEST_F(TextTest, EscapedTextStylesNothing) {
  for (const std::string_view typed : {"<size=160>Bo", "<color=red>Bo", "<b>Bo</b>", "</b>Bo", "a<<b>", "<", "Bo"}) {
    const auto text = ParseRichText(fmt::format("<b>{}</b>!", EscapeRichText(typed)), 40);
    ASSERT_EQ(text.size(), typed.size() + 1) << typed;
    for (std::size_t i = 0; i < typed.size(); ++i) {
      EXPECT_EQ(std::tuple(text[i].code, text[i].size, text[i].isBold, text[i].color.has_value()),
                std::tuple(char32_t(typed[i]), 40, true, false))
          << typed << " at " << i;
    }
    // The mark after the closing tag is plain, so the typed part neither closed the outer bold
    // early nor kept it open.
    EXPECT_FALSE(text.back().isBold) << typed;
  }
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
  EXPECT_THAT(Wrapped("one two three", 40), ElementsAre("one two ", "three"));
  // A carriage return and line feed break once, and a final line feed opens an empty last line.
  EXPECT_THAT(Wrapped("a\r\n\nb\n", 40), ElementsAre("a\r\n", "\n", "b\n", ""));
  EXPECT_THAT(Wrapped("mmmmmm", 36), ElementsAre("mmmm", "mm"));
  // Four characters of 10 would fit in 42, but the full stop may not begin a line, so it takes the
  // one before it along.
  EXPECT_THAT(Wrapped("你好世界。", 42), ElementsAre("你好世", "界。"));
  // A line takes at least one character, however narrow the box, so wrapping always moves on.
  EXPECT_THAT(Wrapped("ab", 1), ElementsAre("a", "b"));
}

TEST_F(TextTest, MeasuresAtOnceWithKerningAndFallback) {
  const auto width = [&](std::string_view text) { return Label(fmt::format("text='{}'", text))->PreferredWidth(); };
  // Kerning draws the pair together by more than one unit compared with the letters measured
  // apart.
  EXPECT_LT(width("AV"), width("A") + width("V") - 1);
  EXPECT_FLOAT_EQ(width("：好"), 80);
  EXPECT_NE(FindGlyph(Font::Quicksand, false, U'∞').index, FindGlyph(Font::Quicksand, false, U'?').index);

  const Ref<Text> label = Label("text='one two three' size='170 10' wrap='true'");
  EXPECT_FLOAT_EQ(label->PreferredHeight(), 96);
  // The preferred width is that of the unwrapped text, so a box this wide needs one line of 48
  // instead of two.
  label->GetNode().Rect().SetWidth(label->PreferredWidth());
  EXPECT_FLOAT_EQ(label->PreferredHeight(), 48);
}

TEST_F(TextTest, CaretsAndPointsAgree) {
  const Ref<Text> label = Label("text='one two thrée' size='170 200' wrap='true' align='TopLeft'");
  // The loop includes the position after the last character, and the accented letter counts as one
  // although it takes two bytes.
  for (int i = 0; i <= label->CharacterCount(); ++i) EXPECT_EQ(label->CaretIndexAt(label->Caret(i).Center()), i);
  // Position 8, at the wrap, belongs to the start of the second line: left edge -170 / 2, top 100
  // - 48 = 52.
  EXPECT_THAT(label->Caret(8).max, IsNear(Vec2(-85, 52)));
  label->SetText("");
  // A position beyond the end is brought back to the last one, here the top left corner.
  EXPECT_THAT(label->Caret(3).max, IsNear(Vec2(-85, 100)));
}

TEST_F(TextTest, OutlineAndShadowSurroundCentredLettersInOneDrawCall) {
  Label("text='HH' fontSize='200' outline='20' outlineColor='#FF0000' shadow='0 -30' shadowColor='#0000FF'");
  Capture();
  const Rect face = Ink(kWhite);
  EXPECT_LT(glm::length(face.Center()), 4);
  EXPECT_NEAR(face.Height(), 142, 6);
  // The outline adds 20 on either side.
  EXPECT_NEAR(Ink(kRed).Width(), face.Width() + 40, 4);
  // The shadow is cast by the outlined letters: 30 down and 20 of outline reach 50 below the face.
  EXPECT_NEAR(Ink(kBlue).min.y, face.min.y - 50, 4);
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
}

TEST_F(TextTest, ShrinksToItsBoxAndTypesInPlace) {
  // The escaped brackets become a colour tag once the markup is read, so the first four letters
  // are white and the rest green.
  const Ref<Text> label = Label("text='HHHH&lt;color=#00FF00&gt;HHHH' fontSize='200' size='600 200'");
  Capture();
  const Rect firstHalf = Ink(kWhite);
  EXPECT_NEAR(firstHalf.min.x, -292, 6);
  EXPECT_NEAR(Ink(kGreen).max.x, 292, 6);
  // What it reports drawing holds what it drew.
  EXPECT_NEAR(label->ShrinkScale(), 600 / label->PreferredWidth(), 0.01f);
  const Rect reported = label->InkBounds();
  EXPECT_LE(reported.min.x, firstHalf.min.x);
  EXPECT_GE(reported.max.x, Ink(kGreen).max.x);
  EXPECT_THAT(std::tuple(reported.min.y, reported.max.y),
              testing::FieldsAre(testing::Le(firstHalf.min.y), testing::Ge(firstHalf.max.y)));

  label->SetVisibleCharacters(4);
  Capture();
  // Typing hides letters without laying the text out again: the visible half neither moves nor
  // grows.
  EXPECT_EQ(Ink(kWhite), firstHalf);
  EXPECT_TRUE(Ink(kGreen).IsEmpty());

  const Ref<Text> paragraph =
      Label("text='HH HH HH HH HH HH HH HH' fontSize='200' size='600 300' wrap='true' fit='Box'");
  Capture();
  // One line of capitals is about 142 high at full size, so more than 150 after shrinking means
  // that the text still wraps.
  EXPECT_THAT(Ink(kWhite).Height(), testing::AllOf(testing::Gt(150), testing::Lt(300)));
  EXPECT_LT(paragraph->ShrinkScale(), 1);
  EXPECT_LE(paragraph->InkBounds().Height(), 300.5f);
  EXPECT_GE(paragraph->InkBounds().Height(), Ink(kWhite).Height());
}

TEST_F(TextTest, SurvivesBrokenAndEndlessText) {
  const Ref<Text> label = Label("size='900 300' wrap='true' outline='4'");
  // Wide letters, tags that never close, bytes that are not UTF-8 and endless line breaks all end
  // at the same character limit.
  for (const char filler : {'W', '<', '\xFF', '\n'}) {
    label->SetText(std::string(200'000, filler));
    EXPECT_EQ(label->CharacterCount(), kMaxTextCharacters);
    Capture();
    EXPECT_LT(Graphics::LastFrame().triangles, 20'000);
  }
}

TEST_F(TextTest, AFullAtlasStartsAfresh) {
  Label("text='H' fontSize='200'");
  Capture();
  // A copy, because the next Capture replaces the picture.
  const Bitmap before = picture;
  const auto textureOf = [](char32_t code) {
    return GlyphAtlas::Shared().Find(FindGlyph(Font::Lato, false, code)).texture;
  };
  const Texture* first = textureOf(U'a');
  // Asks for one new glyph after another until one lands on another texture than the first; the
  // limit of 1000 keeps the loop from running on.
  char32_t code = U'一';
  while (textureOf(code) == first) ASSERT_LT(++code, U'一' + 1000);
  Capture();
  // The label has to come out the same although its glyph was placed in the atlas before the
  // change of texture.
  EXPECT_TRUE(picture == before);
}

}  // namespace
}  // namespace Engine
