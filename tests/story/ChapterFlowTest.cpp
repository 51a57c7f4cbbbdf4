/*
 * Checks what happens between two chapters: the reward at the end, the offer of the next chapter
 * with its gift, its ticket price and its countdown, and the restart at the end of a book.
 * EndChapter reads chapter 1 so that the real offer opens, while the tests of the reward window
 * set currentViewName and let Open bring that window back. Waiting drives the timers, so the
 * lengths of the waits matter. Tickets, diamonds and the book's records show that nothing is paid
 * or granted twice.
 */
#include "StoryFixture.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "core/ConstDefine.h"
#include "core/app/GameDriver.h"
#include "core/config/ConfigManager.h"
#include "core/save/CommonServerData.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Bus.h"
#include "story/flow/BookChapterEndView.h"
#include "story/flow/NextChapterView.h"
#include "story/flow/Typing.h"
#include "ui/window/UIManager.h"

namespace Zorvik::StoryModel {
namespace {

// A single node, so one Complete ends the chapter; its jump 2010 leads to chapter 2, paragraph 10.
constexpr std::string_view kTwoChapters = "{10}\n\"The end of one.\"[jump 2010]\n{0}";

class ChapterFlowTest : public StoryFixture {
protected:
  void SetUp() override {
    StoryFixture::SetUp();
    // The driver ticks the windows' timers.
    GameDriver::Instance().SetEnabled(true);
    for (const char* window : {"TicketTipView", "RewardView", "LoadingView", "ItemFlyView", "PhoneView"}) {
      StandIn(window);
    }
    Script(kTextBook, "chapter_1", std::string(kTwoChapters));
    Script(kTextBook, "chapter_2", "{10}\n\"Two.\"[jump -1]\n{0}");
  }
  /// Reads chapter 1 to its end, where the real next-chapter window opens.
  Ref<UI::NextChapterView> EndChapter() {
    // Has to come before Complete, which opens the window: otherwise the one already held under
    // that name would be used.
    UIManager::Instance().UnloadWindow(kNextChapterViewName);
    Open(kTextBook);
    Complete();
    return UIManager::Instance().FindWindow<UI::NextChapterView>(kNextChapterViewName);
  }
  static StoryBook& Book() { return *Stories().FindBook(kTextBook); }
  static void SetTickets(int count) { ItemManager::Instance().SetItemCount(ToInt(Item::Ticket), count); }
  static int Tickets() { return ItemManager::Instance().GetItemCount(Item::Ticket); }
};

TEST_F(ChapterFlowTest, TheNextChapterIsOfferedOnceAndGivesItsGiftOnce) {
  const auto view = EndChapter();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Chapter().chapterID, 2);
  EXPECT_EQ(Book().currentViewName, kNextChapterViewName);
  // The data is taken once. A second call with chapter 7 must leave the offer at chapter 2.
  view->SetData({.bookID = kTextBook, .chapterID = 7});
  EXPECT_EQ(view->Chapter().chapterID, 2);
  // The gift isn't given on opening but a moment later, so the record is still absent here and
  // present after 1.6 seconds.
  EXPECT_FALSE(Book().chapterRewardRecordDic.contains(2));
  Wait(1.6f);
  EXPECT_TRUE(Book().chapterRewardRecordDic.ValueOr(2));
  EXPECT_TRUE(SavedBook(kTextBook).chapterRewardRecordDic.ValueOr("2"));
}

// The reader's back button and progress bar lie under the window's own buttons: they hide until it closes.
TEST_F(ChapterFlowTest, TheReadersTopControlsHideWhileTheOfferIsOpen) {
  UIManager::Instance().UnloadWindow(kNextChapterViewName);
  Open(kTextBook);
  const auto reader = UIManager::Instance().FindWindow(kStoryViewName);
  ASSERT_TRUE(reader);
  // The test puts its own topPanel into the reader, as the node that the offer has to hide and
  // bring back.
  const Ref<Engine::Node> readerTop = Engine::Node::Create("topPanel", reader->GetNode());
  Complete();
  Wait(0.1f);
  ASSERT_TRUE(IsShowing(kNextChapterViewName));
  EXPECT_FALSE(readerTop->IsActive());
  UIManager::Instance().CloseWindow(kNextChapterViewName);
  Wait(1);
  EXPECT_TRUE(readerTop->IsActive());
}

TEST_F(ChapterFlowTest, ALockedChapterCostsItsTickets) {
  // One ticket is short of the price of 2, so the first click opens the hint, pays nothing and
  // leaves the offer open.
  SetTickets(1);
  const auto view = EndChapter();
  ASSERT_TRUE(view);
  Wait(1.6f);
  int heard = 0;
  Bus::Subscribe(Owner::Run(), ConstDefine::Event_StoryChapterContinueClicked, [&] { ++heard; });
  view->OnClickContinue();
  EXPECT_TRUE(IsShowing("TicketTipView"));
  EXPECT_TRUE(IsShowing(kNextChapterViewName));
  EXPECT_EQ(Tickets(), 1);

  SetTickets(5);
  view->OnClickContinue();
  // 5 - 2 = 3: the price is taken once, and the book's remembered window is the reader again.
  EXPECT_EQ(Tickets(), 3);
  EXPECT_EQ(Book().currentViewName, kStoryViewName);
  // The event goes out for both clicks, the refused one included.
  EXPECT_EQ(heard, 2);
  Wait(1);
  EXPECT_FALSE(IsShowing(kNextChapterViewName));
}

// The hint to win tickets in a puzzle is for a player who is short of them.
TEST_F(ChapterFlowTest, TheTicketHintShowsOnlyToAPlayerShortOfTickets) {
  // The price is 2, so exactly 2 tickets are already enough and the hint stays hidden.
  for (const auto& [tickets, shown] : {std::pair{1, true}, std::pair{2, false}, std::pair{5, false}}) {
    SetTickets(tickets);
    const auto view = EndChapter();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->FindDeep("playHint")->IsActive(), shown) << tickets << " tickets";
  }
}

TEST_F(ChapterFlowTest, TheCountdownGoesOnByItself) {
  SetTickets(2);
  ASSERT_TRUE(EndChapter());
  // The offer is still open at 10.5 seconds and gone by 12.5, so the countdown ends between the
  // two. It then pays like a click: 2 - 2 = 0.
  Wait(10.5f);
  EXPECT_TRUE(IsShowing(kNextChapterViewName));
  Wait(2);
  EXPECT_FALSE(IsShowing(kNextChapterViewName));
  EXPECT_EQ(Tickets(), 0);
}

// Its lock was saved in a run in which its script could still be read: the offer stands, but nothing is paid.
TEST_F(ChapterFlowTest, AChapterWhoseScriptIsFaultyTakesNoTickets) {
  Script(kTextBook, "chapter_2", "{10}\n\"Two.\"[jump soon]\n{0}");
  // Set by hand, because a script that can't be read is left out when the book loads.
  Book().lockChapterDic[2] = true;
  SetTickets(5);
  const auto view = EndChapter();
  ASSERT_TRUE(view);
  Wait(1.6f);
  view->OnClickContinue();
  EXPECT_TRUE(IsShowing("ErrorView"));
  EXPECT_EQ(Tickets(), 5);
  // 1.6 + 11 seconds is past the end of the countdown, which must close the window without paying
  // or entering chapter 2.
  Wait(11);
  EXPECT_FALSE(IsShowing(kNextChapterViewName));
  EXPECT_EQ(Tickets(), 5);
  EXPECT_EQ(Book().currentChapter, 1);
}

TEST_F(ChapterFlowTest, OnlyChapterFlowWindowsAreReopenedFromASave) {
  // Pairs of the name in the save and the window expected from it. An empty name means that
  // nothing may open, as for RewardView, which is no part of the chapter flow.
  for (const auto& [saved, window] : {std::pair{"RewardView", ""},
                                      {"RestartChapterView", "RestartChapterView"},
                                      {"NextChapterView", "NextChapterView"}}) {
    UIManager::Instance().CloseAllWindow();
    Book().currentViewName = saved;
    Open(kTextBook);
    const std::string_view expected = window;
    EXPECT_EQ(IsShowing(expected), !expected.empty()) << saved;
    // A name that isn't accepted is also cleared from the book, so it doesn't come back at the
    // next opening.
    EXPECT_EQ(Book().currentViewName, expected) << saved;
    EXPECT_FALSE(IsShowing("RewardView"));
  }
}

TEST_F(ChapterFlowTest, TheChapterRewardIsGrantedOnceAndLeadsToTheNextChapter) {
  ConfigManager::Instance().itemDataDic[ToInt(Item::Diamond)] = {.itemId = ToInt(Item::Diamond), .icon = "item_1013"};
  const int diamonds = ItemManager::Instance().GetItemCount(Item::Diamond);
  Book().currentViewName = kBookChapterEndViewName;
  Open(kTextBook);
  const auto view = UIManager::Instance().FindWindow<UI::BookChapterEndView>(kBookChapterEndViewName);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetNextChapter(), 2);
  view->OnNextBtnClicked();
  // The second press has to be ignored: the count below allows for one diamond, not two.
  view->OnNextBtnClicked();
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Diamond), diamonds + 1);
  EXPECT_TRUE(Book().chapterRewardRecordDic.ValueOr(1));
  Wait(2.5f);
  EXPECT_FALSE(IsShowing(kBookChapterEndViewName));
  EXPECT_TRUE(IsShowing(kNextChapterViewName));
}

TEST_F(ChapterFlowTest, AVideoDoublesTheChapterRewardAndTheThirdRewardAsksForARating) {
  StandIn("RateUsView");
  ConfigManager::Instance().itemDataDic[ToInt(Item::Diamond)] = {.itemId = ToInt(Item::Diamond), .icon = "item_1013"};
  // Two rewards are already counted, so the one granted here is the third, which brings up the
  // rating window as long as isClickRateUs is false.
  CommonData().currentChapterGetRewardCount = 2;
  CommonData().isClickRateUs = false;
  const int diamonds = ItemManager::Instance().GetItemCount(Item::Diamond);
  Book().currentViewName = kBookChapterEndViewName;
  Open(kTextBook);
  ASSERT_TRUE(IsShowing(kBookChapterEndViewName));
  // Sends the finished video's event directly, without the button or the native side, under the
  // name that the chapter-end window waits for.
  Bus::Publish(ConstDefine::Event_SDK_AdReward, std::string("video_book_complete_double"));
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Diamond), diamonds + 2);
  EXPECT_EQ(CommonData().currentChapterGetRewardCount, 3);
  Wait(2.5f);
  EXPECT_TRUE(IsShowing(kNextChapterViewName));
  EXPECT_TRUE(IsShowing("RateUsView"));
}

TEST_F(ChapterFlowTest, AChapterWithoutARewardStillLeadsOn) {
  // A reward of 0 names no item. The press logs that, grants nothing and must still lead to the
  // next chapter.
  ConfigManager::Instance().chapterDataDic[ConfigManager::ChapterKey(kTextBook, 1)].reward = 0;
  const int diamonds = ItemManager::Instance().GetItemCount(Item::Diamond);
  Book().currentViewName = kBookChapterEndViewName;
  Open(kTextBook);
  const auto view = UIManager::Instance().FindWindow<UI::BookChapterEndView>(kBookChapterEndViewName);
  ASSERT_TRUE(view);
  view->OnNextBtnClicked();
  EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("can't find reward = 0")));
  Wait(1);
  EXPECT_FALSE(IsShowing(kBookChapterEndViewName));
  EXPECT_TRUE(IsShowing(kNextChapterViewName));
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Diamond), diamonds);
}

TEST_F(ChapterFlowTest, RestartingABookThatEndsInItsFirstChapterReadsItAgain) {
  constexpr int kJsonHeroine = 93;
  ConfigManager::Instance().roleDataDic[kJsonHeroine] = {
      .id = kJsonHeroine, .name = "Bea", .roleType = RoleType::Main, .bookId = kJsonBook};
  Script(kJsonBook, "chapter_1", R"([{"paragraphId": 10, "number": 10, "nextId": -1}])");
  Open(kJsonBook);
  RoleManager::Instance().Init();
  // Puts a temporary outfit on the heroine, so that the restart has something to undo; -1 at the
  // end means that none is worn.
  RoleManager::Instance().FindRole(kJsonHeroine)->ShowTempCloth(4);
  Complete();
  ASSERT_TRUE(IsShowing(kRestartChapterViewName));
  Run("tap RestartChapterView continueBtn\nwait 3");
  // The remembered window is cleared, otherwise the restarted book would open on the restart
  // window again.
  EXPECT_EQ(Stories().FindBook(kJsonBook)->currentViewName, "");
  EXPECT_TRUE(IsShowing("LoadingView"));
  // The book starts again in the main role's own clothes.
  RoleManager::Instance().Init();
  EXPECT_EQ(RoleManager::Instance().FindRole(kJsonHeroine)->m_tempClothId, -1);
}

TEST_F(ChapterFlowTest, TheMainRoleGoesByTheNameThePlayerGaveIt) {
  Open(kTextBook);
  RoleManager::Instance().Init();
  BookNode heroine({.role = kHeroine});
  BookNode nurse({.role = kNurse});
  EXPECT_EQ(heroine.GetRoleName(), "");
  // Without a name the role's own name is empty, while text for the reader gets the filler
  // "Unknow" in place of {name}.
  EXPECT_EQ(StoryFlow::WithPlayerName("Off to {name}."), "Off to Unknow.");
  // The spaces are there to be trimmed: GetRoleName gives the name back as it was entered, while
  // WithPlayerName strips it and fills in every {name}.
  RoleManager::Instance().FindRole(kHeroine)->m_roleName = "  Lena ";
  EXPECT_EQ(heroine.GetRoleName(), "  Lena ");
  EXPECT_EQ(nurse.GetRoleName(), "Nurse");
  EXPECT_EQ(StoryFlow::WithPlayerName("Off to {name}, {name}."), "Off to Lena, Lena.");
}

}  // namespace
}  // namespace Zorvik::StoryModel
