#include "core/app/GameDriver.h"
#include "drive/Choices.h"
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Roads.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "engine/ui/input/EventSystem.h"
#include "story/model/BookNode.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "story/reader/StoryView.h"
#include "ui/window/UIManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

constexpr float kCardSeconds = 0.6f;
constexpr float kStallSeconds = 30;
constexpr std::string_view kPlayerName = "Ada";
constexpr int kEveryNode = 1'000'000;
/// The windows that end a chapter's reading.
constexpr std::array kChapterEnds = {"NextChapterView", "RestartChapterView", "BookChapterEndView"};

/// Every node key played since the last `book`, in order.
std::vector<std::string>& Played() {
  static std::vector<std::string> played;
  return played;
}

Scope& Listening() {
  static Scope scope;
  return scope;
}

/// Hears the nodes that are played from now on; again after a restart, which ends every subscription.
void Listen() {
  Listening().Reset();
  Bus::Subscribe(Listening(), ConstDefine::Event_StoryNodePlay, [](const std::shared_ptr<StoryModel::BookNode>& node) {
    const StoryModel::StoryBook* book = StoryModel::StoryManager::Instance().currentSelectBook;
    if (node && book) Played().push_back(node->Key(book->currentChapter));
  });
}

void Record() {
  Played().clear();
  Listen();
}

bool IsShowing(std::string_view window) {
  return UIManager::Exists() && UIManager::Instance().IsShowWindow(window);
}

/// Whether that node of the window, a name or a path below a name, is there to be tapped.
bool IsLive(std::string_view window, std::string_view node) {
  if (!IsShowing(window)) return false;
  const auto found = UIManager::Instance().FindWindow(window);
  const std::size_t slash = node.find('/');
  Node* target = found ? found->GetNode().TryFindDeep(node.substr(0, slash)) : nullptr;
  if (target && slash != std::string_view::npos) target = target->TryFind(node.substr(slash + 1));
  return target && target->IsActiveInHierarchy();
}

bool ChapterEnded() {
  return std::ranges::any_of(kChapterEnds, [](std::string_view name) { return IsShowing(name); });
}

/// How a reading goes: which choice it takes, and whether it checks the choices before it takes one.
struct Reading {
  bool takesLast = false;
  bool checks = false;
  int checked = 0;
  /// The node whose choices were checked last.
  std::string checkedAt;
};

/// Choices show a moment after their line: the card opens, then they come in.
constexpr float kChoicesSettleSeconds = 0.8f;

std::string FirstChoice(std::string_view card) {
  return fmt::format("{}/options/optionItem1", card);
}

/// The node of the choice to take among those that show under `options`, a path below `window`.
std::string ChoiceToTake(std::string_view window, std::string_view options, const Reading& reading) {
  int index = 1;
  if (reading.takesLast) {
    while (IsLive(window, fmt::format("{}/optionItem{}", options, index + 1))) ++index;
  }
  return fmt::format("{}/optionItem{}", options, index);
}

/// Takes a choice, after checking those that show when the reading asks for it.
void TakeChoice(Driver& driver, std::string_view window, std::string_view choice, Reading& reading) {
  const std::string node = Played().empty() ? "" : Played().back();
  if (reading.checks && reading.checkedAt != node) {
    driver.Wait(kChoicesSettleSeconds);
    // Taken already, the choices may have gone meanwhile.
    if (!IsLive(window, choice)) return;
    if (const std::vector<std::string> faults = ChoiceFaults(); !faults.empty()) {
      throw Error("at {}: {}", node, fmt::join(faults, "; "));
    }
    reading.checked += ShownChoices();
    reading.checkedAt = node;
  }
  driver.Run(fmt::format("tap {} {}", window, choice));
}

/// One step of a player who takes the first, or the last, of every choice, and the first of everything else.
void Advance(Driver& driver, Reading& reading) {
  if (IsLive("PhoneView", "optionItem1")) {
    return TakeChoice(driver, "PhoneView", ChoiceToTake("PhoneView", "letter/options", reading), reading);
  }
  if (IsLive("PhoneView", "pickBtn")) return void(driver.Run("tap PhoneView pickBtn"));
  if (IsLive("PhoneView", "voiceContent")) return void(driver.Run("tap PhoneView dialogueBgBtn"));
  if (IsLive("PhoneView", "letter")) return void(driver.Run("tap PhoneView talkBtn"));
  if (IsLive("StoryView", "selectNamePanel")) {
    driver.Run("tap StoryView nameInput");
    driver.Run(fmt::format("type {}", kPlayerName));
    return void(driver.Run("tap StoryView sureNameBtn"));
  }
  if (IsLive("StoryView", "apprearanceSureBtn")) return void(driver.Run("tap StoryView apprearanceChooseBtn"));
  for (const std::string_view card : {"dialogueObj", "dialogueNoRoleObj"}) {
    if (IsLive("StoryView", card) && IsLive("StoryView", FirstChoice(card))) {
      return TakeChoice(driver, "StoryView", ChoiceToTake("StoryView", fmt::format("{}/options", card), reading),
                        reading);
    }
  }
  if (IsShowing("StoryView")) driver.Run("tap StoryView bgBtn");
}

const Command kBook("book", "ID", [](Driver& driver, Arguments& arguments) {
  const int bookId = arguments.Int();
  GoToHall(driver);
  const StoryModel::StoryBook* book = StoryModel::StoryManager::Instance().FindBook(bookId);
  if (!book || !book->IsOpen()) throw Error("there is no open book {}", bookId);
  Record();
  GameDriver::Instance().GotoBook(bookId);
  FinishLoading(driver);
  driver.Until([] { return IsShowing("StoryView") && !Played().empty(); }, "the book's first node");
});

const Command kRead("read", "[NODES] [first|last] [checked]", [](Driver& driver, Arguments& arguments) {
  int wanted = kEveryNode;
  Reading reading;
  while (!arguments.IsEmpty()) {
    const std::string word = arguments.Word();
    if (word == "last" || word == "first") {
      reading.takesLast = word == "last";
    } else if (word == "checked") {
      reading.checks = true;
    } else if (const auto count = ParseNumber<int>(word)) {
      wanted = *count;
    } else {
      throw Error("read takes a number of nodes, first or last, and checked, not \"{}\"", word);
    }
  }
  // A new player is in the first book without asking for it.
  Listen();
  const std::size_t start = Played().size();
  while (!ChapterEnded() && static_cast<int>(Played().size() - start) < wanted) {
    const std::size_t before = Played().size();
    float waited = 0;
    while (Played().size() == before && !ChapterEnded()) {
      driver.Wait(kCardSeconds);
      waited += kCardSeconds;
      if (waited > kStallSeconds) throw Error("the reading stalls at {}", Played().empty() ? "" : Played().back());
      driver.TryUntil([] { return EventSystem::IsEnabled(); }, Driver::kPatience);
      Advance(driver, reading);
    }
  }
  auto answer = Engine::JsonValue::Object({{"nodes", Json::ToValue(Played())}});
  if (reading.checks) answer.Set("checked", reading.checked);
  return answer;
});

const StateField kNode("node", []() -> Engine::JsonValue {
  if (!StoryModel::StoryManager::Exists()) return nullptr;
  const StoryModel::StoryManager& story = StoryModel::StoryManager::Instance();
  if (!story.currentSelectBook || !story.currentNode) return nullptr;
  return story.currentNode->Key(story.currentSelectBook->currentChapter);
});

}  // namespace
}  // namespace Drive
