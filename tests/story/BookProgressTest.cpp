/*
 * Plays short scripted books and checks the reading cursor, the read records, the locks and the
 * windows that follow. Script registers a chapter's text, Open loads and starts the book, Complete
 * ends the current node, and a choice goes out over the Bus. A script therefore has to be
 * registered before the load that reads it. NodeKey gives the cursor as chapter, paragraph and
 * node number, such as "1_10_20". SavedBook and Relaunch show what has reached the save.
 */
#include "StoryFixture.h"
#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "core/util/GameUtils.h"
#include "ui/window/UIManager.h"

namespace Zorvik::StoryModel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Five nodes: two in paragraph 10 and one each in 20, 30 and 40. A jump target is the chapter
// times 1000 plus the paragraph, so 1020 is chapter 1, paragraph 20, and 2010 is chapter 2,
// paragraph 10. Paragraph 40 has no jump, which the test of the faulty jump relies on.
constexpr std::string_view kTextChapter1 = R"({10}
[scene 201_1]
[@Nurse][delight]"Welcome to the harbour."
"The lanterns are up."[jump 1020]
{0}
{20}
{
"Where to?"
"The pier"[choice1 30]
"The market"[choice2 1040]
}
{0}
{30}
"The pier is quiet."[jump 2010]
{0}
{40}
"The market is loud."
{0}
)";

// A jump to -1 marks the end of the book.
constexpr std::string_view kTextChapter2 = "{10}\n\"Chapter two.\"[jump -1]\n{0}";

class BookProgressTest : public StoryFixture {
protected:
  void SetUp() override {
    StoryFixture::SetUp();
    Script(kTextBook, "chapter_1", std::string(kTextChapter1));
    Script(kTextBook, "chapter_2", std::string(kTextChapter2));
    // The rows stand out of order: number 20 comes first, yet the book has to open on number 10,
    // "One".
    Script(kJsonBook, "chapter_1",
           R"([{"paragraphId": 10, "number": 20, "content": "Two", "nextId": -1},
               {"paragraphId": 10, "number": 10, "content": "One", "role": 92}])");
  }
};

TEST_F(BookProgressTest, ATextBookStepsThroughJumpsAndBranchesToTheNextChapter) {
  StoryBook& book = Open(kTextBook);
  EXPECT_TRUE(IsShowing("StoryView"));
  EXPECT_EQ(NodeKey(), "1_10_10");
  EXPECT_EQ(Node().m_data.dialguePos, 2);
  EXPECT_EQ(Node().sceneId, 201);
  Complete();
  EXPECT_EQ(NodeKey(), "1_10_20");
  Complete();
  EXPECT_EQ(NodeKey(), "1_20_10");
  EXPECT_EQ(Node().m_data.optionText2, "The market");
  // 3030 leads to paragraph 30 of the open chapter 1, the same node that 1030 reaches in a later
  // test.
  Bus::Publish(ConstDefine::Command_StoryNodeBranch, 3030);
  EXPECT_EQ(NodeKey(), "1_30_10");
  EXPECT_THAT(book.chapterReadParagraphDic.ValueOr(1), ElementsAre(10, 20, 30));
  // The save holds paragraph 30 while its node is still playing, so leaving the game here loses no
  // progress.
  EXPECT_EQ(SavedBook(kTextBook).currentParagraph, 30);

  Complete();
  EXPECT_TRUE(IsShowing("NextChapterView"));
  EXPECT_TRUE(book.chapterRewardRecordDic.ValueOr(1));
  // Offering the next chapter doesn't unlock it.
  EXPECT_TRUE(book.IsChapterLocked(2));
  // Four of the chapter's five nodes were read, 4 / 5 = 80; the market in paragraph 40 was passed
  // by.
  EXPECT_EQ(book.GetChapterReadPercent(1), 80);
}

TEST_F(BookProgressTest, TheBookEndLeadsToTheRestartWindow) {
  StoryBook& book = Open(kJsonBook);
  EXPECT_EQ(Node().m_data.content, "One");
  Complete();
  // The book counts as ended as soon as its last node, "Two", begins. The restart window waits
  // until that node completes as well.
  EXPECT_TRUE(book.isEnd);
  EXPECT_FALSE(IsShowing("RestartChapterView"));
  Complete();
  EXPECT_TRUE(IsShowing("RestartChapterView"));
  EXPECT_FALSE(book.chapterRewardRecordDic.contains(1));
}

TEST_F(BookProgressTest, AFaultyJumpShowsTheErrorAndKeepsTheCursor) {
  Open(kTextBook);
  Complete();
  Complete();
  Bus::Publish(ConstDefine::Command_StoryNodeBranch, 1040);
  EXPECT_EQ(NodeKey(), "1_40_10");
  // Paragraph 40 ends without a jump, so completing it has nowhere to go and the cursor stays.
  Complete();
  EXPECT_TRUE(IsShowing("ErrorView"));
  // Closed so that the next check can only see a new error, the one for paragraph 70, which the
  // chapter doesn't have.
  UIManager::Instance().CloseWindow("ErrorView");
  Bus::Publish(ConstDefine::Command_StoryNodeBranch, 1070);
  EXPECT_TRUE(IsShowing("ErrorView"));
  EXPECT_EQ(NodeKey(), "1_40_10");
  EXPECT_EQ(Stories().currentSelectBook->currentParagraph, 40);
}

TEST_F(BookProgressTest, AChapterWithoutItsRowIsNotOffered) {
  // Replaces the script from SetUp before the book is loaded. Its only node jumps to chapter 3,
  // paragraph 10, and that chapter does have a script, so the refusal below comes from its missing
  // row.
  Script(kJsonBook, "chapter_1", R"([{"paragraphId": 10, "number": 10, "nextId": 3010}])");
  Script(kJsonBook, "chapter_3", R"([{"paragraphId": 10, "number": 10, "nextId": -1}])");
  StoryBook& book = Open(kJsonBook);
  Complete();
  EXPECT_TRUE(IsShowing("ErrorView"));
  EXPECT_FALSE(IsShowing("NextChapterView"));
  EXPECT_FALSE(book.chapterRewardRecordDic.contains(1));
}

TEST_F(BookProgressTest, AChapterWithoutAScriptIsNotEntered) {
  StoryBook& book = Open(kTextBook);
  // Chapter 6 has no script. The book must refuse before it moves, so chapter and node stay as
  // they were.
  book.Play(6, 10, 10);
  EXPECT_TRUE(IsShowing("ErrorView"));
  EXPECT_EQ(book.currentChapter, 1);
  EXPECT_EQ(NodeKey(), "1_10_10");
}

TEST_F(BookProgressTest, ATestersCommandJumpsInTheOpenBook) {
  Open(kTextBook);
  // The three numbers are chapter, paragraph and node. The short form below, without "jump", does
  // the same, and its callback hears "jump".
  GameUtils::HandleGmCommond("#jump_1_10_20");
  EXPECT_EQ(NodeKey(), "1_10_20");
  std::string heard;
  GameUtils::HandleGmCommond("#1_10_10", [&](std::string_view what) { heard = what; });
  EXPECT_EQ(heard, "jump");
  EXPECT_EQ(NodeKey(), "1_10_10");
}

// The game-data service hears of each paragraph once, as it begins: a second node of the same paragraph is no start.
TEST_F(BookProgressTest, EachParagraphReportsItsStartOnce) {
  NativeCalls("");
  Open(kTextBook);
  Complete();
  Complete();
  Bus::Publish(ConstDefine::Command_StoryNodeBranch, 1030);
  std::vector<std::string> starts;
  for (const std::string& message : NativeCalls("OrbaneTrackEvent")) {
    // The level is the nine digits after "u_level=", which is eight characters long. In 101020010
    // the last six digits are paragraph 020 and node 010.
    const auto level = message.find("u_level=");
    if (message.starts_with("u_event=level_start")) starts.push_back(message.substr(level + 8, 9));
  }
  // Four nodes were started but only three starts reported: 1_10_20 lies in a paragraph that had
  // already begun.
  EXPECT_THAT(starts, ElementsAre("101010010", "101020010", "101030010"));
}

TEST_F(BookProgressTest, ANodeCompletesOnceForEachStart) {
  Open(kTextBook);
  // Held on to because Complete makes another node the current one. Completing the old node again,
  // or hearing once more that it has played, must not advance the cursor to 1_20_10.
  const std::shared_ptr<BookNode> first = Stories().currentNode;
  Complete();
  first->Complete();
  Bus::Publish(ConstDefine::Event_StoryNodePlayOver, first);
  EXPECT_EQ(NodeKey(), "1_10_20");
}

TEST_F(BookProgressTest, ProgressOfEveryBookSurvivesARelaunch) {
  Open(kJsonBook);
  Open(kTextBook);
  Complete();
  Relaunch();
  EXPECT_EQ(Stories().CurrentBookId(), kTextBook);
  Open(kTextBook);
  EXPECT_EQ(NodeKey(), "1_10_20");
  EXPECT_EQ(Stories().FindBook(kJsonBook)->currentParagraph, 10);
  EXPECT_EQ(Stories().FindBook(kJsonBook)->currentNodeNumber, 10);
  const BookServerData saved = SavedBook(kJsonBook);
  EXPECT_EQ(saved.currentNodeNumber, 10);
  // An opened book gets order 1 and the other books move back by one. This book was opened first
  // (1), then the text book was opened before the relaunch (2) and again after it (3).
  EXPECT_EQ(saved.recentReadOrder, 3);
  EXPECT_TRUE(saved.nodeReadRecordDic.ValueOr("1_10_10"));
  // The fallback is true, so a missing entry fails here just like a saved lock. The save keys
  // chapters by text, the live book by number.
  EXPECT_EQ(saved.lockChapterDic.ValueOr("1", true), false);
  EXPECT_EQ(DataManager::Instance().GetData<AllBookServerData>().bookServerDataList.size(),
            ConfigManager::Instance().storyBookDataDic.size())
      << "every book keeps its record";
}

TEST_F(BookProgressTest, ReadOrderPutsTheLatestBookFirst) {
  // Added before the relaunch so that the story manager takes it in when it starts again.
  ConfigManager::Instance().storyBookDataDic[9003] = {.id = 9003};
  Relaunch();
  Open(kTextBook);
  Open(kJsonBook);
  Open(kTextBook);
  EXPECT_EQ(Stories().FindBook(kTextBook)->recentReadOrder, 1);
  EXPECT_EQ(Stories().FindBook(kJsonBook)->recentReadOrder, 2);
  // Never opened, so it moved back by one at each of the three opens: 999 + 3 = 1002.
  EXPECT_EQ(Stories().FindBook(9003)->recentReadOrder, 1002);
}

TEST_F(BookProgressTest, SavedLocksAndAMissingNodeAreHonoured) {
  BookServerData saved{.id = kTextBook, .currentChapter = 1, .currentParagraph = 30, .currentNodeNumber = 90};
  saved.lockChapterDic["1"] = true;
  saved.lockChapterDic["2"] = false;
  // The saved record goes in before the scripts are loaded, and loading must leave its locks
  // alone: chapter 1 stays locked and chapter 2 open.
  Stories().FindBook(kTextBook)->LoadServerData(saved);
  Stories().StartLoadBook(kTextBook);
  StoryBook& book = *Stories().FindBook(kTextBook);
  EXPECT_TRUE(book.IsChapterLocked(1));
  EXPECT_FALSE(book.IsChapterLocked(2));
  // Paragraph 30 has no node 90, so the book starts at the chapter's first node instead. Playing
  // the chapter also lifts its saved lock.
  Stories().PlayBook(kTextBook, 1, 30, 90);
  EXPECT_EQ(NodeKey(), "1_10_10");
  EXPECT_FALSE(book.IsChapterLocked(1));
}

TEST_F(BookProgressTest, AFaultyChapterIsLeftOutAndNamed) {
  // One fault to a script: a jump that is no number, a name without a chapter number, a byte that
  // is not valid UTF-8, and a chapter without paragraph 10, where reading starts.
  Script(kTextBook, "chapter_3", "{10}\n\"a\"[jump soon]\n{0}");
  Script(kTextBook, "chapter_x", "{10}\n\"a\"\n{0}");
  Script(kTextBook, "chapter_4", "{10}\n\"caf\xC3\xA9 \xFF\"\n{0}");
  Script(kTextBook, "chapter_5", "{20}\n\"No start.\"\n{0}");
  // Cut short: the last block has no closing marker.
  Script(kTextBook, "chapter_6", "{10}\n\"a\"[jump 6020]\n{0}\n{20}\n\"b\"");
  Script(kTextBook, "chapter_7", "{10}\n\"a\"");
  Stories().StartLoadBook(kTextBook);
  EXPECT_TRUE(Stories().HasChapter(kTextBook, 1));
  EXPECT_TRUE(Stories().HasChapter(kTextBook, 2));
  EXPECT_FALSE(Stories().HasChapter(kTextBook, 3));
  EXPECT_TRUE(Stories().HasChapter(kTextBook, 4));
  const std::string logged = fmt::format("{}", fmt::join(log.Take(), "\n"));
  EXPECT_THAT(logged, HasSubstr("Json/BookTxt/9001/chapter_3 is left out: block {10}, row 1"));
  EXPECT_THAT(logged, HasSubstr("Json/BookTxt/9001/chapter_x is no chapter script"));
  EXPECT_THAT(logged, HasSubstr("Json/BookTxt/9001/chapter_5 is left out: chapter 5 has no paragraph 10"));
  EXPECT_FALSE(Stories().HasChapter(kTextBook, 5));
  EXPECT_THAT(logged, HasSubstr("Json/BookTxt/9001/chapter_6: line 4: the block {20} is never closed"));
  // The closed block {10} is enough to keep chapter 6. Chapter 7 has nothing but an unclosed
  // block, so nothing of it remains.
  EXPECT_TRUE(Stories().HasChapter(kTextBook, 6));
  EXPECT_THAT(logged, HasSubstr("Json/BookTxt/9001/chapter_7: line 1: the block {10} is never closed"));
  EXPECT_FALSE(Stories().HasChapter(kTextBook, 7));
  EXPECT_THAT(logged, testing::Not(HasSubstr("chapter_1: line"))) << "a whole script";
  const auto& nodes = Stories().FindBook(kTextBook)->nodeListMap.ValueOr(4);
  ASSERT_EQ(nodes.size(), 1u);
  // The valid two-byte letter is kept, and the stray byte becomes the replacement character U+FFFD
  // instead of costing the whole chapter.
  EXPECT_EQ(nodes[0]->m_data.content, "caf\xC3\xA9 \xEF\xBF\xBD");
}

TEST_F(BookProgressTest, ReadPercentRoundsHalvesToEven) {
  Stories().StartLoadBook(kJsonBook);
  StoryBook& book = *Stories().FindBook(kJsonBook);
  std::string json = "[";
  // With eight nodes, one is worth 12.5 percent, so odd counts fall on a half: 1 gives 12.5 and
  // rounds to 12, 3 gives 37.5 and rounds to 38. Rounding halves up would make the first one 13.
  for (int number = 1; number <= 8; ++number)
    json += fmt::format("{}{{\"paragraphId\": 10, \"number\": {}}}", number > 1 ? "," : "", number);
  book.LoadChapterRes(json + "]", 5);
  EXPECT_TRUE(book.IsChapterLocked(5));
  for (const auto& [read, percent] : {std::pair{1, 12}, {3, 38}, {8, 100}}) {
    // Emptied for each case, so that only the nodes marked below count as read.
    book.nodeReadRecordDic.clear();
    for (int number = 1; number <= read; ++number) book.nodeReadRecordDic[fmt::format("5_10_{}", number)] = true;
    EXPECT_EQ(book.GetChapterReadPercent(5), percent) << read;
  }
}

TEST_F(BookProgressTest, AnUnknownSavedBookFallsBackToTheFirst) {
  ConfigManager::Instance().storyBookDataDic[1001] = {.id = 1001};
  for (const int saved : {4242, 0}) {
    // Written before the relaunch, which reads it back. Neither 4242 nor 0 may be kept as the
    // current book.
    DataManager::Instance().GetData<StoryServerData>().currentBookId = saved;
    Relaunch();
    EXPECT_EQ(Stories().CurrentBookId(), 1001) << saved;
  }
}

}  // namespace
}  // namespace Zorvik::StoryModel
