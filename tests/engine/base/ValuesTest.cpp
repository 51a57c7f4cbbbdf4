/*
 * Checks how base values are read from text and written back: enums, wrapped lines, an
 * insertion-ordered map, eased curves and XML attributes. The tests share no state. Bad text is
 * expected to give nullopt from the enum parser, but an Error from the curve and XML parsers.
 */
#include <gmock/gmock.h>

#include "engine/base/Curve.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Strings.h"
#include "engine/base/Xml.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

ENGINE_ENUM(Fruit, none = -1, apple, pear = 7, plum, );

TEST(EnumTest, NamesFollowTheDeclaration) {
  // apple follows none = -1 and so is 0; no enumerator has the value 3, so the number itself is
  // printed.
  EXPECT_EQ(fmt::format("{} {} {}", Fruit::apple, Fruit::plum, Fruit{3}), "apple plum 3");
  EXPECT_EQ(ParseEnum<Fruit>("none"), Fruit::none);
  EXPECT_EQ(ParseEnum<Fruit>("Plum"), std::nullopt);
  EXPECT_THAT(EnumValues<Fruit>(), ElementsAre(Fruit::none, Fruit::apple, Fruit::pear, Fruit::plum));
}

TEST(WrapLinesTest, BreaksBetweenWordsThenAfterASlashThenWithinNoCharacter) {
  for (const auto& [text, wrapped] : std::vector<std::pair<std::string, std::string>>{
           {"one two three", "one two\nthree"},
           {"  one   two  ", "one two"},
           {"see /a/bb/cccc/ddd: no", "see\n/a/bb/\ncccc/ddd:\nno"},
           {"abcdefghijkl", "abcdefghij\nkl"},
           {"ééééééé", "ééééé\néé"},
       }) {
    // The width counts UTF-8 bytes: é takes two, so five of them fill the ten, and a break may not
    // split one.
    EXPECT_EQ(WrapLines(text, 10), wrapped) << text;
  }
}

TEST(OrderedMapTest, KeepsInsertionOrderThroughErasingAndCopying) {
  OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
  map.erase("z");
  map["z"] = 4;
  EXPECT_FALSE(map.Add("a", 9));
  const auto copy = map;
  map.clear();

  EXPECT_THAT(copy, ElementsAre(Pair("a", 2), Pair("m", 3), Pair("z", 4)));
  EXPECT_EQ(copy.ValueOr("m"), 3);
}

TEST(CurveTest, EasesIntoEachKeyAndHoldsOutsideThem) {
  Curve curve;
  ParseValue("1: 10, 2: 20 InQuad, 3: 0 Step", curve);
  // The ease belongs to the key it leads to: at 1.5 InQuad gives 0.5 * 0.5 = 0.25 of the way from
  // 10 to 20, and Step holds 20 until time 3.
  for (const auto& [time, value] : {std::pair{0.0f, 10.0f}, {1.5f, 12.5f}, {2.9f, 20.0f}, {5.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  }
  EXPECT_THROW(ParseValue("2: 0, 1: 1", curve), Error);
}

TEST(CurveTest, EveryEaseIsContinuous) {
  for (const Ease ease : EnumValues<Ease>()) {
    if (ease == Ease::Step) continue;
    for (const float t : {0.0f, 0.5f, 1.0f}) {
      EXPECT_NEAR(Eased(ease, t - 1e-5f), Eased(ease, t + 1e-5f), 0.01f) << EnumName(ease) << " at " << t;
    }
  }
}

TEST(XmlTest, ErrorsNameFileAndLineAlsoAfterPacking) {
  const auto written = XmlElement::Parse("<a>\n\n<b tint='#12345' size='nan'/></a>", "art.xml");
  // The second parse is given the name "packed", yet the error must still tell the file and line
  // of the first.
  const XmlElement b = XmlElement::Parse(written.ToXml(), "packed").children.at(0);

  EXPECT_THAT([&] { b.Require<Color>("tint"); }, ThrowsMessage<Error>(HasSubstr("art.xml:3: <b> tint")));
  EXPECT_THROW(b.Require<float>("size"), Error);
  EXPECT_THAT([] { XmlElement::Parse("<a>\n<b></a>", "bad.xml"); }, ThrowsMessage<Error>(HasSubstr("bad.xml:2")));
}

}  // namespace
}  // namespace Engine
