#include "core/config/ConfigManager.h"
#include "economy/items/ItemManager.h"
#include "story/flow/ChapterFlow.h"
#include "story/flow/NextChapterView.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "story/reader/StoryView.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using UI::UIManager;

constexpr int kBook = 1001;
constexpr float kLanded = 2;
// The diamond has left the icon by then, and lands some 0.8 s after it starts.
constexpr float kInTheAir = 0.2f;
// A pop-up's closing fades for a quarter of a second before it is closed.
constexpr float kClosing = 0.3f;

int Diamonds() {
  return ItemManager::Instance().GetItemCount(Item::Diamond);
}

// Each starts a window's reward flight; the next-chapter window is opened over the reader first.
void FlyFromReader() {
  UIManager::Instance().FindWindow<UI::StoryView>("StoryView")->ShowRewardFly();
}

void FlyFromNextChapter() {
  StoryModel::StoryBook& book = *StoryModel::StoryManager::Instance().currentSelectBook;
  const int chapter = book.currentChapter + 1;
  // The first offer's own gift is given already, so that only the flight's diamond counts.
  book.chapterRewardRecordDic[chapter] = true;
  StoryFlow::ShowNextChapterView(
      *ConfigManager::Instance().chapterDataDic.Find(ConfigManager::ChapterKey(kBook, chapter)));
  UIManager::Instance().FindWindow<UI::NextChapterView>("NextChapterView")->ShowRewardFly();
}

class RewardFlightTest : public Drive::GameTest {};

// The diamond is granted once, whether it lands or its window goes while it flies, and the grant is on the disk.
TEST_F(RewardFlightTest, ADiamondInFlightIsGrantedOnceWhetherItLandsOrItsWindowGoes) {
  struct Case {
    const char* window;
    void (*fly)();
    bool isClosedInFlight;
  };
  for (const Case& c :
       {Case{"StoryView", FlyFromReader, false}, Case{"StoryView", FlyFromReader, true},
        Case{"NextChapterView", FlyFromNextChapter, false}, Case{"NextChapterView", FlyFromNextChapter, true}}) {
    SCOPED_TRACE(testing::Message() << c.window << (c.isClosedInFlight ? ", closed in flight" : ", landed"));
    Run(fmt::format("book {}", kBook));
    const int before = Diamonds();
    c.fly();
    if (c.isClosedInFlight) {
      Wait(kInTheAir);
      EXPECT_EQ(Diamonds(), before);
      UIManager::Instance().CloseWindow(c.window);
      Wait(kClosing);
      EXPECT_EQ(Diamonds(), before + 1);
    }
    Wait(kLanded);
    EXPECT_EQ(Diamonds(), before + 1);
    UIManager::Instance().CloseWindow(c.window);
    EXPECT_EQ(Diamonds(), before + 1);
    Run("restart\nhall");
    EXPECT_EQ(Diamonds(), before + 1);
  }
}

}  // namespace
}  // namespace Zorvik
