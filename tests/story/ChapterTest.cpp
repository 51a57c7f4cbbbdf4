/*
 * Builds chapters from JSON and from the bracketed script form, then checks what loading leaves
 * behind and how a chapter plays. LoadJsonData hands nodes back in input order while the chapter
 * files the same nodes into paragraphs sorted by number. Loading also fills the per-role counts
 * and look lists that the tests read straight after. Play publishes a node on the Bus, so the
 * playing test follows it by subscribing first.
 */
#include "StoryFixture.h"
#include "core/ConstDefine.h"
#include "engine/base/Bus.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "story/scripts/ChapterScripts.h"
#include "story/scripts/TextChapterScript.h"

namespace Zorvik::StoryModel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ChapterTest : public StoryFixture {
protected:
  void SetUp() override {
    StoryFixture::SetUp();
    // The lookup must follow the base SetUp, which rebuilds the books from the tables it fills.
    Stories().currentSelectBook = Stories().FindBook(kTextBook);
  }
  // An unknown role and a role with no looks at that position both give an empty list, so a test
  // that needs the role's entry to exist has to check contains as well.
  static std::vector<int> Looks(const BookChapter& chapter, int role, ApprearancePos position) {
    const auto* looks = chapter.roleUseAppreaceDic.Find(role);
    return looks ? looks->ValueOr(position) : std::vector<int>{};
  }
};

TEST_F(ChapterTest, JsonNodesLandInSortedParagraphs) {
  BookChapter chapter(1);
  const auto nodes = chapter.LoadJsonData(R"([{"paragraphId": 20, "number": 20, "content": "b"},
      {"paragraphId": 10, "number": 10, "role": 92, "sceneType": "", "isShowBody": true},
      {"paragraphId": 20, "number": 10, "content": "a", "dialguePos": 2}])");
  ASSERT_EQ(nodes.size(), 3u);
  // Input order: "b" came first in the JSON, though its number 20 puts it second in paragraph 20.
  EXPECT_EQ(nodes[0]->m_data.content, "b");
  const BookParagraph& twenty = *chapter.FindParagraph(20);
  EXPECT_EQ(twenty.nodeList[0]->m_data.content, "a");
  EXPECT_EQ(twenty.nodeList[1]->m_data.content, "b");
  // The 2 belongs to "a" alone; a node that leaves the field out reads 0.
  EXPECT_EQ(nodes[0]->m_data.dialguePos, 0);
  EXPECT_EQ(chapter.roleUseNumDic.ValueOr(kNurse), 1);
  EXPECT_THAT(Looks(chapter, 0, ApprearancePos::None), IsEmpty());
  EXPECT_TRUE(chapter.roleUseAppreaceDic.contains(0));

  BookNode& first = *chapter.FindParagraph(10)->nodeList[0];
  // Parse fills the empty scene with "101_0" and takes sceneId from the part before the
  // underscore.
  first.Parse();
  EXPECT_EQ(first.m_data.sceneType, "101_0");
  EXPECT_EQ(first.sceneId, 101);
}

TEST_F(ChapterTest, AFaultyJsonChapterIsRefusedWithItsPlace) {
  // Each pair is a faulty text and a piece its error message must hold. Suit 8 is refused because
  // the fixture has rows for 5 and 7, and "5,,7" because of its empty entry.
  const std::pair<std::string_view, std::string_view> faults[] = {
      {R"({"paragraphId": 10})", "an array"},
      {R"([{"number": 10}])", "chapter_3[0]"},
      {R"([{"paragraphId": 10}, {"paragraphId": 10, "colour": 1}])", "colour"},
      {R"([{"paragraphId": 10, "role": "Nurse"}])", "role"},
      {R"([{"paragraphId": 10, "optionType": 2, "suitList": "5,,7"}])", "suit"},
      {R"([{"paragraphId": 10, "optionType": 2, "suitList": "8"}])", "no suit 8"},
      {"[{\"paragraphId\": 10", "chapter_3"},
  };
  for (const auto& [json, place] : faults) {
    BookChapter chapter(3);
    try {
      chapter.LoadJsonData(json, "chapter_3");
      // Reached only when loading did not throw, so a chapter that is accepted fails the test.
      ADD_FAILURE() << json;
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr(place)) << json;
    }
  }
}

// A kind written as a number that names none is logged and kept, and its chapter loads.
TEST_F(ChapterTest, JsonKindsThatNameNoValueAreKept) {
  std::vector<std::string> log;
  // The lambda keeps a reference to the list, so the list is declared first and outlives the
  // listener.
  const Log::Listener listener([&](LogType, std::string_view message) { log.emplace_back(message); });
  BookChapter chapter(3);
  const auto nodes = chapter.LoadJsonData(
      R"([{"paragraphId": 10, "optionType": 7, "sayEffect": 9, "position": 5, "functionTag": -2}])", "chapter_3");
  ASSERT_EQ(nodes.size(), 1u);
  const BookNodeData& node = nodes[0]->m_data;
  // Compared as integers, since these values have no enumerator to name them.
  EXPECT_EQ(std::tuple(ToInt(node.optionType), ToInt(node.sayEffect), ToInt(node.position), ToInt(node.functionTag)),
            std::tuple(7, 9, 5, -2));
  EXPECT_THAT(log, testing::Contains(HasSubstr("chapter_3[0]: \"sayEffect\" has no kind 9")));
}

TEST_F(ChapterTest, TheTwoFormsCountFiguresAndLooks) {
  const std::string_view text =
      "{10}\n[@Nurse][closet]\n[hair 3|1020,,7]\n}\n[@Nurse][nude]\"a\"\n[@Nurse][nude]\"b\"\n"
      "[@Nurse][suit 5,7]\n{0}";
  BookChapter fromText(1);
  fromText.LoadNodeDataList(GlobalFunction::LoadChapterConfig(text, kTextBook, 1));
  // Four rows name the nurse but the count is 2, so it is not a plain count of her rows.
  EXPECT_EQ(fromText.roleUseNumDic.ValueOr(kNurse), 2);
  // "3|1020" is cut at the bar to 3, the empty entry adds nothing, 7 follows, and suits 5 and 7
  // bring hair 2 and 4.
  EXPECT_THAT(Looks(fromText, kNurse, ApprearancePos::Hair), ElementsAre(3, 7, 2, 4));
  EXPECT_THAT(Looks(fromText, kNurse, ApprearancePos::Cloth), ElementsAre(0, 3, 6));
  // Both suits have skin 1, yet it is listed once.
  EXPECT_THAT(Looks(fromText, kNurse, ApprearancePos::Skin), ElementsAre(1));

  BookChapter fromJson(1);
  fromJson.LoadJsonData(R"([{"paragraphId": 10, "role": 92, "optionType": 2, "position": 2,
      "optionParams1": "3|a", "optionParams2": "", "optionParams3": "7"},
      {"paragraphId": 10, "number": 20, "optionType": 2, "optionParams1": "4"}])");
  EXPECT_EQ(fromJson.roleUseNumDic.ValueOr(kNurse), 1);
  EXPECT_THAT(Looks(fromJson, kNurse, ApprearancePos::Hair), ElementsAre(3, 7));
  // The second node gives neither role nor position, and its look 4 is filed under the heroine at
  // None.
  EXPECT_THAT(Looks(fromJson, kHeroine, ApprearancePos::None), ElementsAre(4));
  const BookNode& look = *fromJson.FindParagraph(10)->nodeList[0];
  // The node keeps the raw text with its "|a" and drops the empty second parameter, so "7" moves
  // up to index 1; an index here is not an option number.
  EXPECT_THAT(look.optionParams, ElementsAre("3|a", "7"));
}

TEST_F(ChapterTest, ParagraphCursorsMoveAsTheyPlay) {
  BookChapter chapter(1);
  chapter.LoadJsonData(R"([{"paragraphId": 10, "number": 30}, {"paragraphId": 10, "number": 10},
      {"paragraphId": 10, "number": 20}, {"paragraphId": 20, "number": 10}])");
  std::vector<int> played;
  Scope listener;
  // Paragraph and number are packed into one integer: paragraph 10, node 20 is recorded as 1020.
  Bus::Subscribe(listener, ConstDefine::Event_StoryNodePlay,
                 [&](const auto& node) { played.push_back(node->m_data.paragraphId * 100 + node->m_data.number); });

  EXPECT_TRUE(chapter.Play(10, 20));
  EXPECT_TRUE(chapter.Play(true));
  // Node 30 was the last of paragraph 10, so both forms of Play refuse until a paragraph is chosen
  // or the chapter is reset.
  EXPECT_FALSE(chapter.IsHaveNextNode());
  EXPECT_FALSE(chapter.Play(true));
  EXPECT_FALSE(chapter.Play(false));
  EXPECT_TRUE(chapter.Play(20));
  chapter.Reset();
  // After Reset play starts from the first node again, recorded as 1010.
  EXPECT_TRUE(chapter.Play(false));
  EXPECT_FALSE(chapter.Play(40, 0));
  // The failed move to paragraph 40 leaves nothing to go on with, although paragraph 10 still has
  // unplayed nodes.
  EXPECT_FALSE(chapter.Play(false));
  EXPECT_THAT(played, ElementsAre(1020, 1030, 2010, 1010));
}

TEST_F(ChapterTest, ScriptNamesGiveChapterNumbers) {
  for (const auto& [name, chapter] : {std::pair{"chapter_12", 12}, {"chapter_012", 12}, {"chapter_1", 1}}) {
    EXPECT_EQ(ChapterNumberOf(name), chapter) << name;
  }
  // No digits, a letter, another prefix, a minus sign and a number beyond 32 bits each give no
  // chapter; the last is not wrapped round.
  for (const char* name : {"chapter_", "chapter_x", "notes", "chapter_-1", "chapter_99999999999"}) {
    EXPECT_EQ(ChapterNumberOf(name), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace Zorvik::StoryModel
