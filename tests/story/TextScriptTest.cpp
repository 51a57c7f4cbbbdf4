/*
 * Follows a bracketed chapter script through its stages. ReadBatchParagraphKey cuts the text into
 * blocks, JoinRows merges a block's lines into rows, and LoadChapterConfig turns rows into
 * BookNodeData records, carrying scene and effect from row to row. The tests check the first two
 * stages directly and the rest through Read and Row. Text the format has no use for is skipped,
 * while a faulty value throws an Error that names its place.
 */
#include "StoryFixture.h"
#include "core/config/ConfigManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "story/scripts/TextChapterScript.h"

namespace Zorvik::StoryModel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextScriptTest : public StoryFixture {
protected:
  static std::vector<BookNodeData> Read(std::string_view script) {
    return GlobalFunction::LoadChapterConfig(script, kTextBook, 1);
  }
  /// One row of paragraph 10.
  static BookNodeData Row(std::string_view row) {
    // Doubled braces are fmt's escape, so the script starts with {10}. The argument may span
    // several lines as long as they join into one row.
    const auto records = Read(fmt::format("{{10}}\n{}\n{{0}}", row));
    // EXPECT, because ASSERT cannot be used in a function that returns a value; the check for
    // empty below then keeps front() from running on no records.
    EXPECT_EQ(records.size(), 1u) << row;
    return records.empty() ? BookNodeData{} : records.front();
  }
};

TEST_F(TextScriptTest, BlocksNeedTheirOwnMarkersAndNumberTheirRows) {
  const auto blocks = GlobalFunction::ReadBatchParagraphKey("intro {10}a{20}b{30} gap {010}c{0} tail");
  std::vector<std::string> keys;
  for (const auto& [key, body] : blocks) keys.push_back(key + "=" + body);
  // Markers work in pairs, whatever their numbers: {10} opens and {20} closes, so "b" lies
  // outside, then {30} opens and {010} closes. The final {0} opens a block that nothing closes,
  // and it is dropped.
  EXPECT_THAT(keys, ElementsAre("10=a", "30= gap "));

  const auto records = Read("{10}\n\"one\"\n\"two\"\n{0}\n{010}\r\n\r\n\"three\"\r\n{0}");
  std::vector<std::string> places;
  for (const auto& record : records)
    places.push_back(fmt::format("{}_{} {}", record.paragraphId, record.number, record.content));
  // Rows are numbered in tens and blank lines take no number. {010} is also paragraph 10 and
  // starts its count afresh, so two records share the place 10_10.
  EXPECT_THAT(places, ElementsAre("10_10 one", "10_20 two", "10_10 three"));
}

TEST_F(TextScriptTest, LinesJoinIntoRows) {
  // Lines gather until a quoted line ends the row. A choice block becomes one row that keeps its
  // closing brace. A closet gives one row per look command, with tempCloth joined to the cloth
  // after it and the [@Ana][closet] line put at the end of each. A brace inside quotes opens
  // nothing, and a trailing [jump 1020] with no line to join makes no row.
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {"[scene 101_1]\n[@Nurse]\"Hi\"\n\"Bye\"", {"[scene 101_1][@Nurse]\"Hi\"", "\"Bye\""}},
      {"{\n\"Where?\"\n\"Pier\"[choice1 30]\n\"Market\"[choice2 40]\n}",
       {"\"Where?\"\"Pier\"[choice1 30]\"Market\"[choice2 40]}"}},
      {"[@Ana][closet]\n[skin 1,2]\n[tempCloth 1]\n[cloth 3,4]\n}\n\"After\"",
       {"[skin 1,2][@Ana][closet]", "[tempCloth 1][cloth 3,4][@Ana][closet]", "\"After\""}},
      {"[music bgm]\n[@Ana][closet]\n[hair 5]\n}", {"[music bgm][hair 5][@Ana][closet]"}},
      {"\"A { in text\"\n[name]\n[suit 5,7]\n[jump 1020]", {"\"A { in text\"", "[name]", "[suit 5,7]"}},
  };
  for (const auto& [body, rows] : cases) EXPECT_EQ(GlobalFunction::JoinRows(body), rows) << body;
}

TEST_F(TextScriptTest, CommandsFillTheRecord) {
  // Role and emotion names match in either case, and <ent> turns into a line break. The music
  // field keeps the command word, as "music bgm_1".
  const BookNodeData nurse = Row("[@nurse][DELIGHT][jump 1020][sound_door][music bgm_1]\"Hi<ent>there<ent>!\"");
  EXPECT_EQ(nurse.role, kNurse);
  EXPECT_EQ(nurse.emotion, 1);
  EXPECT_EQ(nurse.nextId, 1020);
  EXPECT_EQ(nurse.sound, "sound_door");
  EXPECT_EQ(nurse.music, "music bgm_1");
  EXPECT_EQ(nurse.content, "Hi\r\nthere\r\n!");
  EXPECT_EQ(nurse.dialguePos, 2);

  // Jump, Scene and Sound_ are case-sensitive, so the capitalised forms are ignored. [choice5 30]
  // still marks the row as a branch.
  const BookNodeData ignored = Row("[Jump 1020][Scene 101_0][Sound_x][choice5 30][emotion 3]\"x\"");
  EXPECT_EQ(ignored.nextId, 0);
  EXPECT_EQ(ignored.sceneType, "");
  EXPECT_EQ(ignored.sound, "");
  EXPECT_EQ(ignored.optionType, OptionType::Branch);
  EXPECT_EQ(ignored.emotion, 3);

  const BookNodeData choice = Row("{\n\"Q\"\n\"a\"[choice1 30]\n\"b\"[choice2 1040]\n\"c\"\n\"d\"\n\"e\"\n}");
  EXPECT_EQ(choice.optionParams1, "30,0,0");
  EXPECT_EQ(choice.optionParams2, "1040,0,0");
  // The first quoted text is the question, so the options start at "a" and the fourth is "d", even
  // with no choice command after it.
  EXPECT_EQ(choice.optionText4, "d");

  const BookNodeData look = Row("[@Ana][closet]\n[skin 101,102,,,105]\n}");
  EXPECT_EQ(look.optionType, OptionType::Apprearance);
  EXPECT_EQ(look.position, ApprearancePos::Skin);
  EXPECT_EQ(look.optionParams1, "101");
  EXPECT_EQ(look.optionParams2, "102");
  // The entries keep their places: the two empty ones hold slots 3 and 4 instead of letting 105
  // move up.
  EXPECT_EQ(look.optionParams4, "");
  EXPECT_EQ(look.dialguePos, 1);

  const BookNodeData named = Row("[name]");
  EXPECT_EQ(named.optionType, OptionType::SetName);
  // No role is written in the row; the heroine comes from the role table.
  EXPECT_EQ(named.role, kHeroine);

  const BookNodeData call = Row("[phone @Nurse][wake][isShowBody TRUE][nude]\"Ring\"");
  EXPECT_EQ(call.sayEffect, SayEffectType::PhoneCall);
  // The called role is stored as its id in text, 92 for the nurse.
  EXPECT_EQ(call.functionTagParams, "92");
  EXPECT_EQ(call.functionTag, NodeFunctionTag::OpenEyeEffect);
  EXPECT_TRUE(call.isShowBody);
  EXPECT_TRUE(call.isNudeBody);
}

TEST_F(TextScriptTest, SceneAndEffectCarryThroughTheirBlock) {
  const auto records = Read(
      "{10}\n[scene 201_1][effect_rain+]\"a\"\n\"b\"\n[effect_none]\"c\"\n[effect_fog]\"d\"\n{0}\n{20}\n\"e\"\n{0}");
  std::vector<std::string> carried;
  for (const auto& record : records) carried.push_back(record.sceneType + "|" + record.effect);
  // The plus is stripped and the rain carries on to "b". effect_none clears it, and effect_fog,
  // which has no plus, leaves the field empty. A new block starts with neither scene nor effect.
  EXPECT_THAT(carried, ElementsAre("201_1|effect_rain", "201_1|effect_rain", "201_1|", "201_1|", "|"));
}

TEST_F(TextScriptTest, AFaultNamesItsBlockAndRow) {
  // Rows in the messages count from 1 within their block, unlike the tens in the records. A
  // repeated {10} is refused by its text, which is why {010} beside {10} passes in the block test.
  const std::pair<std::string_view, std::string_view> faults[] = {
      {"{10}\n\"a\"\n\"b\"[jump end]\n{0}", "block {10}, row 2"},
      {"{20}\n[isShowBody maybe]\"a\"\n{0}", "block {20}, row 1"},
      {"{10}\n[phone]\"a\"\n{0}", "block {10}, row 1"},
      {"{10}\n\"a\"\n{0}{10}\n\"b\"\n{0}", "{10} is given twice"},
      {"{99999999999}\n\"a\"\n{0}", "no 32-bit number"},
  };
  for (const auto& [script, place] : faults) {
    try {
      Read(script);
      ADD_FAILURE() << script;
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr(place));
    }
  }
  // The fixture gives book 4242 no main role, so [name] has nobody to take.
  EXPECT_THROW(GlobalFunction::LoadChapterConfig("{10}\n[name]\n{0}", 4242, 1), Error);
}

// A kind written as a number that names none is logged and kept, and its chapter loads.
TEST_F(TextScriptTest, KindsThatNameNoValueAreKept) {
  std::vector<std::string> log;
  const Log::Listener listener([&](LogType, std::string_view message) { log.emplace_back(message); });
  const BookNodeData node = Row("[optionType 7][sayEffect 9][position 5][functionTag -2]\"a\"");
  EXPECT_EQ(std::tuple(ToInt(node.optionType), ToInt(node.sayEffect), ToInt(node.position), ToInt(node.functionTag)),
            std::tuple(7, 9, 5, -2));
  EXPECT_THAT(log, testing::Contains(HasSubstr("[sayEffect 9] names no kind")));
  // A number that does name a kind becomes that kind: position 3 is Cloth.
  EXPECT_EQ(Row("[optionType 2][position 3]\"a\"").position, ApprearancePos::Cloth);
}

// [name] takes the book's first main role in the role table, whatever the book's own row says.
TEST_F(TextScriptTest, NameTakesTheFirstMainRoleOfTheBook) {
  ConfigManager& config = ConfigManager::Instance();
  // Clearing the book's own main role shows that the answers below come from the role table.
  config.storyBookDataDic[kTextBook].mainRoleId = 0;
  config.roleDataDic[kNurse].roleType = RoleType::Main;
  // Both roles are main ones now, and 91 comes before 92.
  EXPECT_EQ(Row("[name]").role, kHeroine);
  config.roleDataDic[kHeroine].bookId = kJsonBook;
  EXPECT_EQ(Row("[name]").role, kNurse);
}

TEST_F(TextScriptTest, TheTrialScriptIsReadWhole) {
  // Has to be asked before Supply, which puts the script in place for the calls after it.
  EXPECT_FALSE(GlobalFunction::GetChapterConfig());
  Engine::Resources::Supply("BookTxt/chapter_test", "{10}\n\"Hello\"\n{0}");
  EXPECT_EQ(GlobalFunction::GetChapterConfig(), "{10}\n\"Hello\"\n{0}");
}

TEST_F(TextScriptTest, AHugeLineStaysQuick) {
  const std::string huge(200 * 1024, 'x');
  EXPECT_EQ(Row("\"" + huge + "\"").content.size(), huge.size());
  // A bracket that is never closed yields no record and no error, even at 204,800 characters.
  EXPECT_TRUE(Read("{10}\n[" + huge + "\n{0}").empty());
}

}  // namespace
}  // namespace Zorvik::StoryModel
