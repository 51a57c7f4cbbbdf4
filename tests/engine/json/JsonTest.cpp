/*
 * Checks the JSON layer by passing a struct with many kinds of field through it. Strict reading
 * throws an Error that names the path of the bad value, while lenient reading goes on, keeps a
 * default or an older copy's value, and notes each mend in a list. Salvage does the like for a
 * text that was cut off. Results are mostly compared as written text, so the order of properties
 * counts as well as their values.
 */
#include "engine/json/Json.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/OrderedMap.h"
#include "engine/json/JsonSalvage.h"

namespace Engine {
namespace {

// Written as its number, so Merry appears as 4 in the texts below.
enum class Mood { Calm, Merry = 4 };

// The default of count is 7 and not 0, so a test can tell a field that kept its default from one
// that was zeroed.
struct Save {
  int count = 7;
  std::int64_t ticks = 0;
  float scale = 0;
  bool isOpen = false;
  Mood mood = Mood::Calm;
  std::optional<std::string> name;
  std::optional<std::vector<int>> days;
  OrderedMap<std::string, int> items;
  std::vector<Save> children;

  // One list of fields serves both reading and writing. Its order is the order of the written
  // properties, and the expected texts and mends below depend on it.
  template <class Archive>
  void Fields(Archive& ar) {
    ar("count", count);
    ar("ticks", ticks);
    ar("scale", scale);
    ar("isOpen", isOpen);
    ar("mood", mood);
    ar("name", name);
    ar("days", days);
    ar("items", items);
    ar("children", children);
  }
};

TEST(JsonTest, WritesFieldsAndMapsInOrderAndKeepsNullApartFromEmpty) {
  // The ticks value is above 2^53, so passing it through a double would lose its last digit. The
  // scale must come out as 0.1, the shortest text for the float, and not with the digits of its
  // double.
  const std::string text =
      R"({"count":-1,"ticks":638397072000000001,"scale":0.1,"isOpen":true,"mood":4,"name":"","days":[],)"
      R"("items":{"b":2,"a":1},"children":[{"count":7,"ticks":0,"scale":0.0,"isOpen":false,"mood":0,"name":null,)"
      R"("days":null,"items":{},"children":[]}]})";
  const Save save{-1,      638397072000000001, 0.1f, true, Mood::Merry, "", std::vector<int>(), {{"b", 2}, {"a", 1}},
                  {Save()}};
  EXPECT_EQ(Json::Write(save), text);
  EXPECT_EQ(Json::Write(Json::Read<Save>(text)), text);
}

TEST(JsonTest, AbsentPropertiesKeepDefaultsAndIntegersWiden) {
  // A whole number is accepted for a float, and a null map reads as an empty one; count is absent
  // and keeps its 7.
  const auto save = Json::Read<Save>(R"({"scale":2,"ticks":5,"items":null})");
  EXPECT_EQ(save.count, 7);
  EXPECT_EQ(save.scale, 2);
  EXPECT_EQ(save.ticks, 5);
  EXPECT_EQ(Json::Write(Json::Read<OrderedMap<int, bool>>(R"({"9":true,"1":false})")), R"({"9":true,"1":false})");
}

TEST(JsonTest, EscapesAsUtf16AndSurvivesBytesThatAreNotUtf8) {
  const std::string text = "a\"\\/\b\t\n\f\r\x01\x7Fé😀";
  // The slash stays as it is, while DEL and whatever lies beyond ASCII is escaped; 😀 is above
  // U+FFFF and so takes the surrogate pair D83D DE00.
  EXPECT_EQ(Json::Write(text), R"("a\"\\/\b\t\n\f\r\u0001\u007F\u00E9\uD83D\uDE00")");
  EXPECT_EQ(Json::Read<std::string>(Json::Write(text)), text);
  // Each stray byte becomes one U+FFFD, and the x between them is kept.
  EXPECT_EQ(Json::Write(std::string("\xFFx\xE4")), R"("\uFFFDx\uFFFD")");
  EXPECT_NO_THROW(JsonValue::Parse(Json::Write(std::string("half a pair: \xED\xA0\x80"))));
}

TEST(JsonTest, RefusesBadInputAndSaysWhere) {
  // The numbers sit just past a limit: 2147483648 is 2^31 and 9223372036854775808 is 2^63, each
  // one more than its type holds. 1.0 is refused for an integer although it has no fraction. The
  // run of 100000 brackets must end in an Error and not in an exhausted stack.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"x":1})", "save: there is no field \"x\""},
      {R"({"count":1.0})", "save.count: expected an integer"},
      {R"({"count":"1"})", "save.count"},
      {R"({"count":2147483648})", "does not fit"},
      {R"({"ticks":9223372036854775808})", "save.ticks"},
      {R"({"scale":1e300})", "too large"},
      {R"({"isOpen":null})", "save.isOpen"},
      {R"({"children":[{},{"items":{"a":true}}]})", "save.children[1].items.a"},
      {"[]", "expected an object"},
      {"{\n} x", "line 2"},
      {"", "save: parse error"},
      {std::string(100000, '['), "nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    const auto read = [&text = text] { Json::Read<Save>(text, "save"); };
    EXPECT_THAT(read, testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
  }
}

TEST(JsonTest, LenientlyWhatDoesNotReadKeepsItsDefaultAndIsNamed) {
  struct Case {
    std::string text;
    std::string read;
    std::vector<std::string> mends;
  };
  // The stretch from ticks to days that several cases leave untouched; count comes before it,
  // items and children after.
  const std::string defaults = R"("ticks":0,"scale":0.0,"isOpen":false,"mood":0,"name":null,"days":null,)";
  const Case cases[] = {
      {R"({"count":"1","isOpen":true,"ticks":3})",
       R"({"count":7,"ticks":3,"scale":0.0,"isOpen":true,"mood":0,"name":null,"days":null,"items":{},"children":[]})",
       {"save.count: expected an integer, found a text; it keeps its default"}},
      {R"({"x":1,"count":2147483648,"items":{"a":1,"b":"2","c":3}})",
       R"({"count":7,)" + defaults + R"("items":{"a":1,"c":3},"children":[]})",
       {"save.count: 2147483648 does not fit in 32 bits; it keeps its default",
        "save.items.b: expected an integer, found a text; it is left out",
        "save: there is no field \"x\"; it is left out"}},
      {R"({"children":[5,{"count":1,"isOpen":null}]})",
       R"({"count":7,)" + defaults + R"("items":{},"children":[{"count":1,)" + defaults +
           R"("items":{},"children":[]}]})",
       {"save.children[0]: expected an object, found an integer; it is left out",
        "save.children[1].isOpen: expected true or false, found null; it keeps its default"}},
      {"[]", Json::Write(Save()), {"save: expected an object, found an array; it keeps its default"}},
  };
  // The mends are compared as a list, so their order is part of the check: declared fields come in
  // the order of Fields, and a property with no field comes after them. A bad map entry or list
  // item is dropped, whereas a bad field keeps its default.
  for (const Case& c : cases) {
    JsonMends mends;
    EXPECT_EQ(Json::Write(Json::FromValueLeniently<Save>(JsonValue::Parse(c.text), "save", mends)), c.read) << c.text;
    EXPECT_EQ(mends, c.mends) << c.text;
  }
}

// A list's items may have moved since the copy was made, so the copy is followed by key only.
TEST(JsonTest, LenientlyAFieldThatDoesNotReadIsTakenFromAnOlderCopyWhereItHasOne) {
  // count reads from the copy and gives 3. isOpen does not read there either and ticks is absent,
  // so both fall back to their defaults. The child's count stays 7, not 9.
  const JsonValue older = JsonValue::Parse(R"({"count":3,"isOpen":"no","children":[{"count":9}]})");
  JsonMends mends;
  const Save save = Json::FromValueLeniently<Save>(
      JsonValue::Parse(R"({"count":"x","isOpen":"y","ticks":"z","children":[{"count":"w"}]})"), "save", mends, &older);
  EXPECT_EQ(save.count, 3);
  EXPECT_FALSE(save.isOpen);
  EXPECT_EQ(save.ticks, 0);
  ASSERT_EQ(save.children.size(), 1u);
  EXPECT_EQ(save.children[0].count, 7);
  EXPECT_THAT(mends, testing::ElementsAre("save.count: expected an integer, found a text; it is taken from its copy",
                                          testing::EndsWith("; it keeps its default"),
                                          testing::EndsWith("; it keeps its default"),
                                          "save.children[0].count: expected an integer, found a text; it keeps its "
                                          "default"));
}

// Cut anywhere, a newer text laid over an older whole one gives each value as one of the two holds it: never a number
// that lost digits, nor a list that lost items.
TEST(JsonTest, ACutTextKeepsWhatStoodWholeAndTakesTheRestFromAnOlderCopy) {
  const JsonValue older =
      JsonValue::Parse(R"({"count":7,"ticks":1,"items":{"a":1,"b":2},"days":[1],"children":[{"count":3}]})");
  const std::string newer =
      R"({"count":12345,"items":{"a":10,"b":20,"c":30},"days":[1,2],"children":[{"count":4},{"count":5}],"ticks":2})";
  const JsonValue whole = JsonValue::Parse(newer);
  // The older text has a value at each path asked for below, so a path missing from the result
  // counts as a failure. With the text cut after "123" of 12345, count has to be the older 7, not
  // 123.
  const auto isFromEither = [&](const JsonValue& laid, std::string_view path) {
    const JsonValue* value = laid.FindPath(path);
    return value && (*value == *whole.FindPath(path) || (older.FindPath(path) && *value == *older.FindPath(path)));
  };
  for (std::size_t length = 0; length <= newer.size(); ++length) {
    const JsonSalvage salvage = Salvage(std::string_view(newer).substr(0, length), "save");
    EXPECT_EQ(salvage.IsWhole(), length == newer.size());
    const JsonValue laid = salvage.OverOlder(older);
    for (const std::string_view path : {"count", "ticks", "items.a", "items.b", "days", "children"}) {
      EXPECT_TRUE(isFromEither(laid, path)) << path << " at " << length << ": " << laid.ToText();
    }
    const JsonValue* added = laid.FindPath("items.c");
    // The older text has no items.c to fall back on, so it may be missing, but a cut after the
    // first digit must not leave a 3.
    EXPECT_TRUE(!added || *added == 30) << length;
  }
  // A surplus brace makes the text invalid, but the values before it all stood whole, so nothing
  // is taken from the older one.
  EXPECT_EQ(Salvage(newer + "}", "save").OverOlder(older), whole);
  EXPECT_THAT(Salvage(R"({"count":1,)", "save").failure, testing::StartsWith("save: "));
  EXPECT_THAT(Salvage(R"({"children":[{},{"items":{"a":12)", "save").failure,
              testing::StartsWith("save.children[1].items.a: "));
}

TEST(JsonTest, ValuesAreBuiltAndSearchedByPath) {
  JsonValue state = JsonValue::Object({{"ok", false}, {"goals", JsonValue::Array({"red", 18})}});
  // Setting a key that exists replaces its value in place, so "ok" stays first; a new key goes to
  // the end.
  state.Set("ok", true).Set("node", nullptr);
  EXPECT_EQ(state.ToText(), R"({"ok":true,"goals":["red",18],"node":null})");
  EXPECT_EQ(state.FindPath("goals.1")->AsInt(), 18);
  // The list has items 0 and 1, so the path leaves it at 2 and gives a null pointer instead of an
  // error.
  EXPECT_EQ(state.FindPath("goals.2.x"), nullptr);
}

}  // namespace
}  // namespace Engine
