/*
 * Checks the book card, the details window and the chapter catalogue against the live books of the
 * story manager. A test writes read marks, locks and the current chapter straight into a
 * StoryBook, opens the window that shows them and then reads its nodes by name or taps them by
 * script. The state has to be set before the window opens. Tests that start a chapter go on until
 * StoryScene is reached and then check the tickets paid and the chapter entered.
 */
#include <algorithm>
#include <set>

#include "core/config/ColorDefine.h"
#include "core/resource/RTemplate.h"
#include "engine/base/Diagnostics.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "story/books/BookInfoView.h"
#include "story/books/BookItem.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using StoryModel::StoryBook;
using StoryModel::StoryManager;
using UI::BookInfoView;

/// The reader and the books' pictures are not in this build's content.
bool IsAbsentNeighbour(std::string_view name) {
  return name == "template StoryView" || name.starts_with("Data poster_");
}

class BookWindowsTest : public Drive::GameTest {
protected:
  void SetUp() override { Run("hall"); }
  void TearDown() override {
    // Missing content is accepted only if every entry is a known absence; a single other name
    // leaves the whole list for the base class to see. This has to run before the base TearDown.
    if (std::ranges::all_of(Diagnostics::Missing(), IsAbsentNeighbour)) Game().AcceptMissing();
    GameTest::TearDown();
  }

  // Gives the live book, not a copy, so writes to it change what the windows show. The id must be
  // a known one.
  static StoryBook& Book(int id) { return *StoryManager::Instance().FindBook(id); }
  static Ref<Node> Window(std::string_view name) { return UIManager::Instance().GetWindow(name)->GetNode(); }
  static std::string TextOf(const Ref<Node>& root, std::string_view name) {
    return std::string(root->FindDeep<Text>(name)->GetText());
  }
  static Ref<BookInfoView> ShowInfo(int bookId) {
    const auto view = UIManager::Instance().ShowWindow<BookInfoView>("BookInfoView");
    // SetBook fills the window with the book's data, so it has to follow ShowWindow, which
    // provides the view.
    view->SetBook(bookId);
    return view;
  }
};

TEST(BookViewsText, ThousandsToTwoPlacesInTheirShortestForm) {
  // The count is divided by 1000, rounded to two places and stripped of trailing zeros: 12345 is
  // 12.345 and gives 12.35, 3000 gives 3, and 999 is 0.999, which rounds up to 1.
  const std::pair<int, std::string_view> cases[] = {
      {12345, "12.35K views"}, {3000, "3K views"}, {0, "0K views"}, {48210, "48.21K views"}, {999, "1K views"}};
  for (const auto& [views, text] : cases) EXPECT_EQ(BookInfoView::ViewsText(views), text) << views;
}

TEST_F(BookWindowsTest, ACardShowsHowFarItsBookIsReadAndOpensItsDetails) {
  StoryBook& book = Book(1001);
  book.isRead = true;
  book.isEnd = false;
  // Only entries that are true count as read, so chapter 3 adds nothing and the share is 2 / 5 =
  // 0.4.
  book.chapterRewardRecordDic = {{1, true}, {2, true}, {3, false}};
  const Ref<Node> shelf = Window("HallView");
  const auto card = [&](int id) {
    return UI::BookItem(RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "BookCard", shelf), Book(id), *shelf);
  };
  const UI::BookItem read = card(1001);
  EXPECT_EQ(TextOf(read.Transform(), "bookNameText"), book.m_data.name);
  EXPECT_FLOAT_EQ(read.Transform()->FindDeep<Slider>("slider")->Value(), 0.4f) << "two of five chapters";
  EXPECT_EQ(TextOf(read.Transform()->FindDeep("label3"), "text"), "Cosy");
  book.isEnd = true;
  // A finished book counts as fully read, whatever its chapter records say.
  EXPECT_FLOAT_EQ(UI::ReadShare(book), 1);
  EXPECT_FALSE(card(1002).Transform()->FindDeep("slider")->IsActive()) << "a book not yet read";

  // Book 1003 answers with a tip and must not open its details.
  card(1003).OnClick();
  Run("expect ShowTipView/tipText \"Coming Soon!\"");
  EXPECT_FALSE(UIManager::Instance().IsShowWindow("BookInfoView"));
  // isEnd is still true from above, which is why the details offer Restart rather than Resume.
  read.OnClick();
  Run("expect BookInfoView/continueText Restart");
}

TEST_F(BookWindowsTest, TheDetailsShowTheBookAndItsCurrentChapter) {
  StoryBook& book = Book(1001);
  book.isRead = true;
  book.isEnd = false;
  book.currentChapter = 2;
  book.lockChapterDic[2] = true;
  const Ref<Node> view = ShowInfo(1001)->GetNode();
  Run("wait 0.5");
  EXPECT_EQ(TextOf(view, "nameText"), book.m_data.name);
  EXPECT_EQ(TextOf(view, "titleText"), "Tea and Rumours");
  EXPECT_EQ(TextOf(view, "statusText"), "Completing");
  EXPECT_EQ(TextOf(view, "progressText"), "2/5");
  EXPECT_EQ(TextOf(view, "continueText"), "Resume");
  EXPECT_TRUE(view->FindDeep("payObject")->IsActive()) << "a locked chapter with a price";
  EXPECT_EQ(TextOf(view, "payText"), "1");

  // "3,Mystery|2,Romance|1,Cosy": the second label keeps its own colour.
  const auto label = [&](int i) { return view->FindDeep("label" + std::to_string(i)); };
  EXPECT_EQ(TextOf(label(1), "text"), "Mystery");
  // The number before a label's name is its key in colorDic: 3 for Mystery, 1 for Cosy.
  EXPECT_EQ(label(1)->Get<Image>()->GetColor(), ColorDefine::colorDic.at(3));
  EXPECT_NE(label(2)->Get<Image>()->GetColor(), ColorDefine::colorDic.at(2));
  EXPECT_EQ(label(3)->Get<Image>()->GetColor(), ColorDefine::colorDic.at(1));
  // The book has three labels, so the fourth slot is hidden.
  EXPECT_FALSE(label(4)->IsActive());
}

TEST_F(BookWindowsTest, PlayingALockedChapterPaysItsTicketsOnceAndAFinishedBookStartsAgainFree) {
  StoryBook& book = Book(1001);
  book.currentChapter = 2;
  book.lockChapterDic[2] = true;
  Run("give 1014 3");
  ShowInfo(1001);
  // The wait is kept short so that the second press arrives before the scene changes.
  Run("tap BookInfoView playBtn\nwait 0.05");
  // The button is spent: a second press does not pay again.
  Run("tap BookInfoView playBtn\nuntil value scene StoryScene");
  // The chapter costs 1 ticket, and a second payment would leave 3.
  Run("expect tickets 4");

  Run("hall");
  // The book is looked up again after the scene change rather than used through the earlier
  // reference.
  Book(1001).isEnd = true;
  ShowInfo(1001);
  Run("expect BookInfoView/continueText Restart");
  Run("tap BookInfoView playBtn\nuntil value scene StoryScene");
  // Still 4: starting a finished book again costs nothing, although chapter 2 was the locked one.
  Run("expect tickets 4");
  EXPECT_EQ(Book(1001).currentChapter, 1);
}

TEST_F(BookWindowsTest, TheCatalogueColoursItsRowsAndRefusesWhatIsLockedOrCurrent) {
  StoryManager& story = StoryManager::Instance();
  StoryBook& book = Book(1001);
  // The catalogue shows the selected book, so the selection must be made before the window opens.
  story.currentSelectBook = &book;
  book.currentChapter = 2;
  // Chapter 5 is left out to check that a chapter without an entry is treated as locked.
  book.lockChapterDic = {{1, false}, {2, false}, {3, false}, {4, true}};
  UIManager::Instance().ShowWindow("CatalogueView", UILayer::Popup);
  Run("wait 0.5");
  const Ref<Node> view = Window("CatalogueView");
  EXPECT_EQ(TextOf(view, "tipText"), book.m_data.name);
  const Ref<Node> content = view->FindDeep("content");
  std::vector<Ref<Node>> rows;
  // Inactive children are passed over, so that rows[i] stands for chapter i + 1.
  for (const auto& child : content->Children()) {
    if (child->IsActive()) rows.push_back(child);
  }
  ASSERT_EQ(rows.size(), 5u);
  const auto colour = [&](std::size_t i) { return rows[i]->FindDeep<Text>("orderText")->GetColor(); };
  EXPECT_EQ(TextOf(rows[1], "orderText"), "CH2");
  EXPECT_EQ(colour(1), Color::Hex(0xF54F9F)) << "the current chapter";
  EXPECT_EQ(colour(0), Color::Hex(0x999999));
  EXPECT_EQ(colour(3), Color::Hex(0x333333)) << "locked";
  EXPECT_EQ(colour(4), Color::Hex(0x333333)) << "no entry counts as locked";
  EXPECT_TRUE(rows[3]->FindDeep("lockImg")->IsActive());
  EXPECT_FALSE(rows[3]->FindDeep("percentText")->IsActive());
  EXPECT_TRUE(rows[4]->FindDeep("hotImg")->IsActive());
  EXPECT_FALSE(rows[0]->FindDeep("hotImg")->IsActive());

  // Indexes start at 0, so [3] is chapter 4, the locked one, and [1] further down is the current
  // chapter 2.
  Run("tap CatalogueView content/templeteItem(Clone)[3]/clickBtn\nwait 0.2");
  Run("expect ShowTipView/tipText \"Play previous chapter to unlock\"");
  Run("tap CatalogueView content/templeteItem(Clone)[1]/clickBtn\nwait 0.2");
  Run("expect ShowTipView/tipText \"Already in this chapter\"");
  Run("tap CatalogueView content/templeteItem(Clone)[2]/clickBtn\nwait 0.2");
  Run("expect ShowTipView/tipText \"Entering Chapter 3...\"");
  // Chapter 3 is already being entered. A tap on chapter 1 must not replace it, so the tip stays
  // the same and chapter 3 is the one that opens.
  Run("tap CatalogueView content/templeteItem(Clone)[0]/clickBtn\nwait 0.2");
  Run("expect ShowTipView/tipText \"Entering Chapter 3...\"");
  Run("until value scene StoryScene");
  EXPECT_EQ(Book(1001).currentChapter, 3);
}

}  // namespace
}  // namespace Zorvik
