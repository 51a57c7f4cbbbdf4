#include <vector>

#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "drive/Roads.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Bus.h"
#include "story/flow/ChapterFlow.h"
#include "story/flow/NextChapterView.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "story/reader/StoryView.h"
#include "support/game/KillTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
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

struct Window {
  const char* name;
  void (*fly)();
};
constexpr Window kWindows[] = {{"StoryView", FlyFromReader}, {"NextChapterView", FlyFromNextChapter}};

class RewardFlightTest : public Drive::KillTest {
protected:
  void ListenToCounter() {
    listener_.Reset();
    announced_.clear();
    Bus::Subscribe(listener_, ConstDefine::Event_DiamondChange, [this](int count) { announced_.push_back(count); });
  }

  Scope listener_;
  std::vector<int> announced_;
};

// The diamond is granted once, as it starts, and the counter hears of it once: when it lands, or when its window goes
// while it flies. The grant is on the disk.
TEST_F(RewardFlightTest, ADiamondInFlightCountsOnceWhetherItLandsOrItsWindowGoes) {
  // Closing first: the book reopens the next-chapter window after a restart, and the landing takes it as it is.
  for (const Window& window : kWindows) {
    for (const bool isClosedInFlight : {true, false}) {
      SCOPED_TRACE(testing::Message() << window.name << (isClosedInFlight ? ", closed in flight" : ", landed"));
      Run(fmt::format("book {}", kBook));
      ListenToCounter();
      const int before = Diamonds();
      window.fly();
      EXPECT_EQ(Diamonds(), before + 1);
      Wait(kInTheAir);
      EXPECT_THAT(announced_, IsEmpty());
      if (isClosedInFlight) {
        UIManager::Instance().CloseWindow(window.name);
        Wait(kClosing);
        EXPECT_THAT(announced_, ElementsAre(before + 1));
      }
      Wait(kLanded);
      EXPECT_THAT(announced_, ElementsAre(before + 1));
      UIManager::Instance().CloseWindow(window.name);
      Wait(kClosing);
      EXPECT_THAT(announced_, ElementsAre(before + 1));
      EXPECT_EQ(Diamonds(), before + 1);
      Run("restart\nhall");
      EXPECT_EQ(Diamonds(), before + 1);
    }
  }
}

// Killed while the diamond flies, the game starts again with it or, killed before its write, without it; never with
// two.
TEST_F(RewardFlightTest, AKillWhileTheDiamondFliesKeepsIt) {
  for (const Window& window : kWindows) {
    SCOPED_TRACE(window.name);
    Run(fmt::format("book {}", kBook));
    const int before = Diamonds();
    ForEachKill(
        [&] {
          window.fly();
          Wait(kInTheAir);
        },
        [&](int kill, int kills) {
          Drive::FinishLoading(Game());
          if (kill == kills) {
            EXPECT_EQ(Diamonds(), before + 1);
          } else {
            EXPECT_THAT(Diamonds(), testing::AnyOf(before, before + 1)) << "kill " << kill;
          }
        });
  }
}

}  // namespace
}  // namespace Zorvik
