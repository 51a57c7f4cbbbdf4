/*
 * Holds one book object per configured row and steers the reader between books and chapters.
 * Start-up builds the books, lays their saved progress over them and picks the current one;
 * loading then parses a book's scripts, and playing hands control to that book. A chapter change
 * passes through the loading scene and then the loading window, with the book's cursor moved and
 * saved in between. The current book is a plain pointer into the map that owns the books, so both
 * must be dropped together.
 */
#include "story/model/StoryManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "bridge/attribution/AdjustDotManager.h"
#include "bridge/tracking/DataTrackManager.h"
#include "characters/RoleManager.h"
#include "core/GlobalDefine.h"
#include "core/app/SceneLoader.h"
#include "core/config/ConfigManager.h"
#include "core/config/ReaderRecords.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "core/util/GameUtils.h"
#include "economy/pay/PayManager.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "progress/recorders/RecorderManager.h"
#include "progress/tasks/DailyTaskManager.h"
#include "story/flow/ChapterFlow.h"
#include "story/model/StoryBook.h"
#include "story/scripts/ChapterScripts.h"
#include "story/scripts/TextChapterScript.h"
#include "ui/loading/LoadingView.h"
#include "ui/window/UIManager.h"

namespace Zorvik::StoryModel {
namespace {

// Rank for a book whose order is still 0. The first call to `PlayBook` takes such a book from 0 to
// 999 and then to 1000, far behind books read recently.
constexpr int kNeverOpened = 999;

// `isWrite` chooses between the two script formats: marked-up text is first converted to node
// data, the other kind is parsed as JSON. An unclosed block only logs a warning and the rest of
// the chapter still loads, whereas an `Error` passes up to `LoadScripts`.
void LoadScript(StoryBook& book, const ChapterScript& script) {
  if (book.m_data.isWrite) {
    if (const auto block = GlobalFunction::FindUnclosedBlock(script.text)) {
      Log::Warning("{}: line {}: the block {} is never closed, and is left out", script.path, block->line,
                   block->marker);
    }
    book.LoadChapterRes(GlobalFunction::LoadChapterConfig(script.text, book.Id(), script.chapter), script.chapter);
  } else {
    book.LoadChapterRes(script.text, script.chapter, script.path);
  }
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// `StoryBook`, and `unique_ptr` needs the complete type to delete it.
StoryManager::StoryManager() = default;
StoryManager::~StoryManager() = default;

void StoryManager::Init() {
  // A second start-up builds the books afresh rather than beside the old ones.
  Dispose();
  for (const auto& [id, row] : ConfigManager::Instance().storyBookDataDic) {
    storyBookDic[id] = std::make_unique<StoryBook>(row);
  }
  // Must follow the loop above, since progress is loaded only into books already in the map.
  LoadServerData();
}

void StoryManager::LoadServerData() {
  DataManager& data = DataManager::Instance();
  for (auto& [id, book] : storyBookDic) book->LoadServerData(data.GetBookServerDataById<BookServerData>(id));
  const int currentBookId = data.GetData<StoryServerData>().currentBookId;
  currentSelectBook = FindBook(currentBookId);
  // A lost record, or one that names a book no longer on offer, falls back to the first book.
  if (!currentSelectBook) {
    Log::Warning("the saved book {} is not configured; book {} is current", currentBookId, GlobalDefine::kFirstBookId);
    currentSelectBook = FindBook(GlobalDefine::kFirstBookId);
  }
  // Runs last, when each book has its saved locks and choices and a current book has been sought.
  FinishPurchases();
}

// Copies the state of the books into the save records without writing them out. With no current
// book the recorded id stays as it was, and list entries for books that are not configured are
// left untouched.
void StoryManager::SaveServerData() {
  DataManager& data = DataManager::Instance();
  if (currentSelectBook) data.GetData<StoryServerData>().currentBookId = currentSelectBook->Id();
  auto& list = data.GetData<AllBookServerData>().bookServerDataList;
  for (const auto& [id, book] : storyBookDic) list[std::to_string(id)] = book->SaveServerData();
}

void StoryManager::SaveBookFiles() {
  for (const auto& [id, book] : storyBookDic)
    DataManager::Instance().WriteBookFile(id, Json::Write(book->SaveServerData()));
}

void StoryManager::Dispose() {
  for (auto& [id, book] : storyBookDic) book->Dispose();
  storyBookDic.clear();
  currentSelectBook = nullptr;
  currentNode.reset();
}

// Returns a copy, so later play does not change it. A saved chapter of 0 shows up here as 1,
// because loading the progress has already replaced it.
std::optional<StoryCursor> StoryManager::BookCursor(int bookId) const {
  const StoryBook* book = FindBook(bookId);
  if (!book) return std::nullopt;
  return StoryCursor{book->currentChapter, book->currentParagraph, book->currentNodeNumber};
}

void StoryManager::StartLoadBook(int bookId) {
  StoryBook* book = FindBook(bookId);
  if (!book) return Log::Error("there is no book {}", bookId);
  currentSelectBook = book;
  // Loading happens once per book object. The flag is set even if some chapters were left out, so
  // those are not tried again until `Init` builds the books anew.
  if (book->isLoad) return;
  LoadScripts(*book);
  book->isLoad = true;
}

void StoryManager::LoadScripts(StoryBook& book) {
  const std::string folder = ChapterScriptFolder(book.Id(), book.m_data.isWrite);
  const std::vector<ChapterScript> scripts = ReadChapterScripts(folder);
  if (scripts.empty()) Log::Error("book {} has no chapter scripts in \"{}\"", book.Id(), folder);
  // A faulty chapter is left out; the others still play.
  for (const ChapterScript& script : scripts) {
    // The `try` sits inside the loop so that one faulty script costs one chapter. `LoadChapterRes`
    // leaves the book unchanged when it throws, so no half-loaded chapter remains.
    try {
      LoadScript(book, script);
    } catch (const Error& error) {
      Log::Error("{} is left out: {}", script.path, error.what());
    }
  }
}

bool StoryManager::HasChapter(int bookId, int chapter) const {
  const StoryBook* book = FindBook(bookId);
  return book && book->FindChapter(chapter) != nullptr;
}

void StoryManager::PlayBook(int bookId, int chapter, int paragraph, int nodeNumber) {
  DataTrackManager::Instance().SetULevelAndUModel(SceneType::StoryScene);
  StoryBook* book = FindBook(bookId);
  if (!book) return;
  // Set before `Play`, because only the current book acts on the node topics.
  currentSelectBook = book;
  // Ages every book by one, then puts the played one first. With orders A=1, B=2 and C=0, playing
  // B gives A=2, B=1 and C=1000.
  for (auto& [id, each] : storyBookDic) {
    if (each->recentReadOrder == 0) each->recentReadOrder = kNeverOpened;
    ++each->recentReadOrder;
  }
  book->recentReadOrder = 1;
  UIManager::Instance().ShowWindow("StoryView");
  // An exact position needs both numbers. If either is 0, the other is dropped and the chapter
  // plays by its own rule.
  if (paragraph != 0 && nodeNumber != 0) {
    book->Play(chapter, paragraph, nodeNumber);
  } else {
    book->Play(chapter);
  }
  CommonData().currentMainRoleId = book->m_data.mainRoleId;
  DataManager::Instance().GetData<StoryServerData>().currentBookId = bookId;
  DataManager::Instance().SaveDataByType(ServerDataType::story);
  DataManager::Instance().SaveDataByType(ServerDataType::common);
}

void StoryManager::StartNewChapter(int chapter, int paragraph, int nodeNumber) {
  // `CanEnterChapter` comes last because it shows an error window on refusal; asking for the
  // chapter already open returns silently.
  if (!currentSelectBook || chapter == currentSelectBook->currentChapter || !CanEnterChapter(chapter)) return;
  DataTrackManager::Instance().SetULevelAndUModel(SceneType::StoryScene);
  Log::Warning("读新章节");
  const int bookId = currentSelectBook->Id();
  SceneLoader::Instance().Load(SceneType::LoadingScene, *this, [this, bookId, chapter, paragraph, nodeNumber] {
    // The book may have been swapped away while the scene loaded.
    if (!currentSelectBook || currentSelectBook->Id() != bookId) return;
    EnterNewChapter(chapter, paragraph, nodeNumber);
  });
}

// A chapter whose script is missing or faulty would leave the book's cursor where no reading can start.
bool StoryManager::CanEnterChapter(int chapter) const {
  // Until the book's scripts are loaded, a chapter not found proves nothing, so the move is let
  // through.
  if (!currentSelectBook || !currentSelectBook->isLoad || currentSelectBook->FindChapter(chapter)) return true;
  Log::Error("book {} has no chapter {} to go to", currentSelectBook->Id(), chapter);
  StoryFlow::ShowErrorView(fmt::format("Chapter {} of this book cannot be read", chapter));
  return false;
}

// Needs a current book, which the callback in `StartNewChapter` has checked.
void StoryManager::EnterNewChapter(int chapter, int paragraph, int nodeNumber) {
  StoryBook& book = *currentSelectBook;
  DailyTaskManager::Instance().AddTaskTarget(TaskTarget::ReadNewChapter, 1, false);
  RecorderManager::Instance().Record(RecorderType::Read_new_chapter, 1, false);
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::book_start, {book.Id(), chapter});
  // Compared before the cursor moves: from 2 to 3 is forward, from 3 to 2 is not.
  isForwardJump = book.currentChapter < chapter;
  const auto loading = UIManager::Instance().ShowWindow<UI::LoadingView>("LoadingView", UILayer::Loading);
  RoleManager::Instance().Dispose();
  RoleManager::Instance().Init();
  // Argument 0 means the current chapter, so this clears the one being left. After the assignment
  // below it would clear the chapter being entered.
  book.ResetNewChapter(0);
  book.currentChapter = chapter;
  DataManager::Instance().SaveDataByType(ServerDataType::book);
  if (!loading) return Log::Error("the loading window cannot be shown");
  loading->SetNodeInfo(chapter, paragraph, nodeNumber);
  loading->StartLoadBook(book.Id());
}

void StoryManager::ShowBookChapterEnd(StoryBook& book, int nextChapter) {
  Log::Warning("读完一章节");
  DailyTaskManager::Instance().AddTaskTarget(TaskTarget::ReadChapter, 1, false);
  if (book.isEnd) {
    StoryFlow::ShowRestartChapterView();
  } else {
    const ConfigManager& config = ConfigManager::Instance();
    const ChapterData* current = config.chapterDataDic.Find(ConfigManager::ChapterKey(book.Id(), book.currentChapter));
    // The reopened chapter-end window names no chapter: the row's own next one is meant.
    if (current && nextChapter == 0) nextChapter = current->nextID;
    const ChapterData* next =
        current ? config.chapterDataDic.Find(ConfigManager::ChapterKey(current->bookID, nextChapter)) : nullptr;
    if (!current || !next) {
      Log::Error("book {} has no chapter rows for {} and {}", book.Id(), book.currentChapter, nextChapter);
      StoryFlow::ShowErrorView(fmt::format("Chapter {} of this book cannot be offered yet", nextChapter));
    } else {
      // Recorded only when both rows exist, so a chapter end that shows the error view leaves no
      // mark.
      book.chapterRewardRecordDic[current->chapterID] = true;
      StoryFlow::ShowNextChapterView(*next);
    }
  }
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::book_complete, {book.Id(), book.currentChapter});
}

// Of equal prices the first option wins: unpaid options of 30 diamonds, a look at 50 and 50
// diamonds give 50 with `isCloth` true. Without a current book or node the result is 0.
int StoryManager::GetCurrentBookOptionMaxCostDiamond(bool& isCloth) const {
  isCloth = false;
  if (!currentSelectBook || !currentNode) return 0;
  const StoryBook& book = *currentSelectBook;
  const BookNodeData& node = currentNode->m_data;
  const PayManager& pay = PayManager::Instance();
  int maximum = 0;
  for (int index = 1; index <= kOptionCount; ++index) {
    const PayNodeData row =
        PayManager::GetPayNodeData(book.Id(), book.currentChapter, node.paragraphId, node.number, index);
    // An option with a look id is priced and checked as a look, and its `diamond` value is
    // ignored.
    const bool isLook = !row.apprearancePayId.empty();
    const int price = isLook ? GameUtils::GetAppearanceCost(row.apprearancePayId) : row.diamond;
    const bool isPaid = isLook ? pay.IsPayApprearance(row.apprearancePayId)
                               : pay.IsPayNode(book.Id(), book.currentChapter, node.paragraphId, node.number, index);
    if (isPaid || price <= 0 || price <= maximum) continue;
    maximum = price;
    isCloth = isLook;
  }
  return maximum;
}

std::vector<int> StoryManager::BookIds() const {
  std::vector<int> ids;
  for (const auto& [id, book] : storyBookDic) ids.push_back(id);
  return ids;
}

int StoryManager::CurrentBookId() const {
  return currentSelectBook ? currentSelectBook->Id() : 0;
}

// Changes the book in memory only; the new position reaches a save record or file when the books
// are next saved.
void StoryManager::SetBookCursor(int bookId, int chapter, int paragraph, int nodeNumber) {
  StoryBook* book = FindBook(bookId);
  if (!book) return Log::Error("there is no book {}", bookId);
  book->currentChapter = chapter;
  book->currentParagraph = paragraph;
  book->currentNodeNumber = nodeNumber;
}

// The map keeps ownership, so the pointer is valid until `Dispose` or a new `Init` clears it.
StoryBook* StoryManager::FindBook(int bookId) {
  auto* book = storyBookDic.Find(bookId);
  return book ? book->get() : nullptr;
}

const StoryBook* StoryManager::FindBook(int bookId) const {
  const auto* book = storyBookDic.Find(bookId);
  return book ? book->get() : nullptr;
}

}  // namespace Zorvik::StoryModel
