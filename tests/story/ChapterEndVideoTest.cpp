/*
 * Opens the chapter-end window and presses its buttons by script, with the native side told
 * beforehand whether a video is ready and how it ends. OpenChapterEnd gets there by way of the
 * book's remembered window name, without reading the chapter first. The tests then compare the
 * diamonds before and after, the counter's text and the window that follows.
 */
#include "StoryFixture.h"
#include "core/app/GameDriver.h"
#include "core/config/ConfigManager.h"
#include "economy/items/ItemManager.h"
#include "engine/ui/text/Text.h"
#include "story/flow/BookChapterEndView.h"
#include "ui/window/UIManager.h"

namespace Zorvik::StoryModel {
namespace {

using testing::ElementsAre;

// The chapter-end window reached by pointer: its video button and the counters over it.
class ChapterEndVideoTest : public StoryFixture {
protected:
  void SetUp() override {
    StoryFixture::SetUp();
    // Without the driver the window's timers don't run, and the waits below would change nothing.
    GameDriver::Instance().SetEnabled(true);
    for (const char* window : {"TicketTipView", "RewardView", "LoadingView", "PhoneView", "RateUsView"}) {
      StandIn(window);
    }
    Script(kTextBook, "chapter_1", "{10}\n\"The end of one.\"[jump 2010]\n{0}");
    Script(kTextBook, "chapter_2", "{10}\n\"Two.\"[jump -1]\n{0}");
    ConfigManager::Instance().itemDataDic[ToInt(Item::Diamond)] = {.itemId = ToInt(Item::Diamond), .icon = "item_1013"};
  }
  Ref<UI::BookChapterEndView> OpenChapterEnd() {
    // Must be set before Open, which reopens the window named here instead of leaving the player
    // in the story.
    Stories().FindBook(kTextBook)->currentViewName = kBookChapterEndViewName;
    Open(kTextBook);
    return UIManager::Instance().FindWindow<UI::BookChapterEndView>(kBookChapterEndViewName);
  }
  static int Diamonds() { return ItemManager::Instance().GetItemCount(Item::Diamond); }
  static std::string CounterText(const UI::BookChapterEndView& view, std::string_view name) {
    const Ref<Engine::Node> counter = view.GetNode().TryFindDeep(name);
    // A missing counter gives "(none)", so the comparison fails with a readable text.
    return counter ? std::string(counter->Get<Engine::Text>()->GetText()) : "(none)";
  }
};

TEST_F(ChapterEndVideoTest, TheCountersShowTheDiamondsAloneAndCountTheRewardIn) {
  // Set before the window opens, because it decides whether the video button is there.
  Run("native video-ready false");
  ItemManager::Instance().SetItemCount(ToInt(Item::Diamond), 7);
  const auto view = OpenChapterEnd();
  ASSERT_TRUE(view);
  const Ref<Engine::Node> ticketObj = view->GetNode().TryFindDeep("ticketObj");
  ASSERT_TRUE(ticketObj);
  EXPECT_FALSE(ticketObj->IsActiveInHierarchy());
  EXPECT_TRUE(view->GetNode().TryFindDeep("diamondObj")->IsActiveInHierarchy());
  EXPECT_EQ(CounterText(*view, "diamondText"), "7");

  // Without a video only the plain go-on button is there.
  EXPECT_FALSE(view->GetNode().TryFindDeep("adBtn")->IsActiveInHierarchy());
  Run("tap BookChapterEndView nextBtn2");
  // The item count rises with the tap itself, 7 + 1 = 8, while the text over the window needs up
  // to half a second to follow.
  EXPECT_EQ(Diamonds(), 8);
  Wait(0.5f);
  EXPECT_EQ(CounterText(*view, "diamondText"), "8");
}

TEST_F(ChapterEndVideoTest, TheVideoButtonDoublesTheRewardAndLeadsOn) {
  Run("native video-ready true\nnative video success");
  ItemManager::Instance().SetItemCount(ToInt(Item::Diamond), 0);
  const auto view = OpenChapterEnd();
  ASSERT_TRUE(view);
  const int before = Diamonds();
  NativeCalls("");
  Run("tap BookChapterEndView adBtn");
  // The name passed to the native side tells which reward the video is for; the chapter flow
  // listens for the same name when the video is done.
  EXPECT_THAT(NativeCalls("ShowVideoAD"), ElementsAre("video_book_complete_double"));
  Run("until closed BookChapterEndView");
  // The single reward is 1 diamond, so the doubled one is 2.
  EXPECT_EQ(Diamonds(), before + 2);
  EXPECT_TRUE(IsShowing(kNextChapterViewName));
}

TEST_F(ChapterEndVideoTest, AClosedVideoGivesNothingAndTheWindowStays) {
  Run("native video-ready true\nnative video failure");
  const auto view = OpenChapterEnd();
  ASSERT_TRUE(view);
  const int before = Diamonds();
  Run("tap BookChapterEndView adBtn\nwait 1");
  EXPECT_EQ(Diamonds(), before);
  EXPECT_TRUE(IsShowing(kBookChapterEndViewName));
  // The go-on button still grants the single reward.
  Run("tap BookChapterEndView nextBtn\nuntil closed BookChapterEndView");
  // Compared with the count from before the failed video: exactly one more shows that the video
  // added nothing and that the reward was still to be had.
  EXPECT_EQ(Diamonds(), before + 1);
}

}  // namespace
}  // namespace Zorvik::StoryModel
