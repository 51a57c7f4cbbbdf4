/*
 * Puts the story reader on the screen with a book built from a test's script or nodes, and gives
 * tests short ways to tap, pay and ask what is shown. Open launches the game once, gets the book
 * ready and leaves the rest to Show, which opens the window if needed, plays the wanted node and
 * waits until its line is out. The fixture owns the book, while StoryManager holds a bare pointer
 * to it.
 */
#include "ReaderFixture.h"

#include "characters/RoleManager.h"
#include "core/config/ConfigManager.h"
#include "core/timer/TimerManager.h"
#include "economy/items/ItemManager.h"
#include "economy/pay/PayManager.h"
#include "engine/scene/Time.h"
#include "story/model/BookNode.h"
#include "story/model/StoryManager.h"
#include "ui/window/UIManager.h"

namespace Drive {

using namespace Zorvik;

namespace {

/// Ticks the timers, as the driver does in the game.
class TimerTicker final : public Component {
  void Update() override { TimerManager::Instance().Update(Time::Delta(), Time::UnscaledDelta()); }
};

std::unique_ptr<StoryModel::StoryBook> MakeBook(int id) {
  StoryBookData data;
  data.id = id;
  data.isOpen = true;
  return std::make_unique<StoryModel::StoryBook>(data);
}

}  // namespace

// The order matters: the windows close and get half a second while the book still exists, then
// StoryManager lets go of its pointer, and only then is the book destroyed.
void ReaderTest::TearDown() {
  UIManager::Instance().CloseAllWindow();
  Wait(0.5f);
  StoryModel::StoryManager::Instance().currentSelectBook = nullptr;
  book_.reset();
  ServicesTest::TearDown();
}

void ReaderTest::Prepare() {
  // The exchange sets the flag and hands back its old value, so the first call launches and later
  // ones return. Price and Open can therefore come in either order.
  if (std::exchange(isLaunched_, true)) return;
  Launch(SceneType::StoryScene);
  RoleManager::Instance().Init();
}

void ReaderTest::Open(std::string_view script, int paragraph, int nodeNumber) {
  Prepare();
  if (!book_) {
    book_ = MakeBook(kBookId);
    book_->LoadChapterRes(script, 1);
  }
  Show(paragraph, nodeNumber);
}

void ReaderTest::Open(const std::vector<StoryModel::BookNodeData>& nodes, int paragraph, int nodeNumber) {
  Prepare();
  if (!book_) {
    book_ = MakeBook(kBookId);
    book_->LoadChapterRes(nodes, 1);
  }
  Show(paragraph, nodeNumber);
}

void ReaderTest::Show(int paragraph, int nodeNumber) {
  if (!UIManager::Instance().IsShowWindow("StoryView")) {
    StoryModel::StoryManager::Instance().currentSelectBook = book_.get();
    UIManager::Instance().ShowWindow("StoryView");
    // Added only along with a newly shown window: a second ticker would advance the timers twice a
    // frame.
    Reader().GetNode().Add<TimerTicker>();
  }
  book_->Play(1, paragraph, nodeNumber);
  // The first scene of a window takes two seconds to come in.
  Wait(kFirstSceneSeconds);
  WaitForLine();
}

void ReaderTest::Price(int paragraph, int nodeNumber, int option, int diamonds, bool isExchange) {
  Prepare();
  PayNodeData row;
  // The key joins book, chapter 1, paragraph, node and option: Price(10, 20, 2, 9) makes the
  // second choice of node 10_20 cost 9 diamonds. Pricing the same option again replaces its row.
  row.pay_point = PayManager::PayPoint(kBookId, 1, paragraph, nodeNumber, option);
  row.diamond = diamonds;
  row.isExchange = isExchange;
  ConfigManager::Instance().payNodeDic[row.pay_point] = row;
}

void ReaderTest::SetWallet(int diamonds, int tickets) {
  ItemManager::Instance().SetItemCount(ToInt(Item::Diamond), diamonds);
  ItemManager::Instance().SetItemCount(ToInt(Item::Ticket), tickets);
}

int ReaderTest::Diamonds() {
  return ItemManager::Instance().GetItemCount(Item::Diamond);
}

int ReaderTest::Tickets() {
  return ItemManager::Instance().GetItemCount(Item::Ticket);
}

void ReaderTest::TapScene() {
  Run("tap-at 540 560");
  Step();
}

// Gives paragraph and number, as in "30_10", or "none" while no node is current.
std::string ReaderTest::Shown() {
  const auto& node = Reader().CurrentNode();
  return node ? fmt::format("{}_{}", node->m_data.paragraphId, node->m_data.number) : "none";
}

// Throws when the window is closed, so callers need no null check. The reference does not keep the
// window alive; ask again after closing or reopening it.
UI::StoryView& ReaderTest::Reader() {
  const auto view = UIManager::Instance().FindWindow<UI::StoryView>("StoryView");
  if (!view) throw Error("the reader is not open");
  return *view;
}

}  // namespace Drive
