/*
 * Drives the reading of one book: it stores loaded chapters, starts at a saved or chosen place,
 * and follows the bus as nodes begin and end. Play reaches a node through BookChapter; the node's
 * announcement comes back to OnPlayNode, which records and saves the progress, and its completion
 * reaches OnPlayNodeOver, which plays on, jumps or ends the chapter. The books subscribe to the
 * same events, so each handler first checks that this one is selected. A chapter has to be stored
 * through LoadChapterRes before it can play.
 */
#include "story/model/StoryBook.h"

#include <cmath>

#include <fmt/format.h>

#include "bridge/attribution/AdjustDotManager.h"
#include "bridge/tracking/DataTrackManager.h"
#include "core/ConstDefine.h"
#include "core/app/SceneLoader.h"
#include "core/config/ConfigManager.h"
#include "core/config/ReaderRecords.h"
#include "core/save/DataManager.h"
#include "economy/pay/PayManager.h"
#include "engine/base/Bus.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "progress/recorders/RecorderManager.h"
#include "story/flow/ChapterFlow.h"
#include "story/model/StoryManager.h"

namespace Zorvik::StoryModel {
namespace {

// A jump packs chapter and paragraph into one number: 2030 is chapter 2, paragraph 30. Paragraph
// ids must therefore stay below 1000.
constexpr int kJumpPerChapter = 1000;
constexpr int kEndOfBook = -1;
constexpr int kPricedOptions = 3;
constexpr std::string_view kParagraphKey = "paragraph";
constexpr std::string_view kNodeNumberKey = "nodeNumber";

void SaveBooks() {
  DataManager::Instance().SaveDataByType(ServerDataType::book);
}

void CountChapterDone() {
  DataTrackManager::Instance().TrackEvent(DataTrackEventType::level_succ);
  RecorderManager::Instance().Record(RecorderType::Complete_chapter, 1, false);
}

}  // namespace

StoryBook::StoryBook(const StoryBookData& data) : m_data(data) {
  // No chapter is loaded yet, so this serves to put the cursor at paragraph 10, node 0.
  ResetNewChapter(0);
  storyNodeBranchCommand =
      Bus::Subscribe(*this, ConstDefine::Command_StoryNodeBranch, [this](int id) { OnBranchCommand(id); });
  storyNodePlayOverEvent =
      Bus::Subscribe(*this, ConstDefine::Event_StoryNodePlayOver, [this](const auto& node) { OnPlayNodeOver(node); });
  storyNodePlayEvent =
      Bus::Subscribe(*this, ConstDefine::Event_StoryNodePlay, [this](const auto& node) { OnPlayNode(node); });
}

StoryBook::~StoryBook() {
  Dispose();
}

// The handlers capture `this`, so the subscriptions must not outlive the book.
void StoryBook::Dispose() {
  storyNodeBranchCommand.Dispose();
  storyNodePlayOverEvent.Dispose();
  storyNodePlayEvent.Dispose();
}

void StoryBook::LoadChapterRes(std::string_view json, int chapter, std::string_view sourceName) {
  // Built aside and stored only once the whole script is read, so a script that throws leaves the
  // chapter loaded before it in place.
  auto model = std::make_unique<BookChapter>(chapter);
  auto nodes = model->LoadJsonData(json, sourceName);
  StoreChapter(std::move(model), std::move(nodes));
}

void StoryBook::LoadChapterRes(const std::vector<BookNodeData>& nodeDataList, int chapter) {
  auto model = std::make_unique<BookChapter>(chapter);
  auto nodes = model->LoadNodeDataList(nodeDataList);
  StoreChapter(std::move(model), std::move(nodes));
}

void StoryBook::StoreChapter(std::unique_ptr<BookChapter> chapter, std::vector<std::shared_ptr<BookNode>> nodes) {
  const int number = chapter->chapter;
  // Reading a chapter starts at its first paragraph; without it nothing could ever play.
  if (!chapter->HasNode(kFirstParagraphId, 0)) throw Error("chapter {} has no paragraph {}", number, kFirstParagraphId);
  // A chapter new to the table starts locked, except chapter 1. An existing entry is kept, so
  // loading a chapter again does not lock it.
  if (!lockChapterDic.contains(number)) lockChapterDic[number] = number != 1;
  // Puts the chapter in reading order, which lets GetNotPayNode find the earliest node by a plain
  // walk.
  std::ranges::stable_sort(nodes, {},
                           [](const auto& node) { return std::pair(node->m_data.paragraphId, node->m_data.number); });
  // This frees the model stored before under that number, so a pointer from CurrentChapter must
  // not be kept across a load.
  chapterDic[number] = std::move(chapter);
  nodeListMap[number] = std::move(nodes);
}

// Chapter 0 means the current one. Forgets which paragraphs of the chapter were read and rewinds
// the cursor and the loaded models, but leaves currentChapter and nodeReadRecordDic alone, so the
// read percentage does not drop.
void StoryBook::ResetNewChapter(int chapter) {
  if (chapter == 0) chapter = currentChapter;
  if (auto* paragraphs = chapterReadParagraphDic.Find(chapter)) paragraphs->clear();
  currentParagraph = kFirstParagraphId;
  currentNodeNumber = 0;
  for (auto& [number, model] : chapterDic) model->Reset();
}

void StoryBook::Play(int chapter) {
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::book_start, {m_data.id, chapter});
  if (chapter == 0) chapter = currentChapter;
  if (chapter != currentChapter) return StoryManager::Instance().StartNewChapter(chapter, 0, 0);
  Unlock(currentChapter);
  // The literal false picks the bool overload, which resumes at the saved place; a 0 would call
  // this method again.
  Play(false);
}

void StoryBook::Play(int chapter, int paragraph, int nodeNumber) {
  if (chapter != currentChapter) return StoryManager::Instance().StartNewChapter(chapter, paragraph, nodeNumber);
  Unlock(chapter);
  BookChapter* model = CurrentChapter();
  if (!model) return Log::Error("book {} has no chapter {}", m_data.id, chapter);
  // A saved place that a new script no longer has starts the chapter again.
  if (!model->HasNode(paragraph, nodeNumber)) {
    Log::Warning("book {} has no node {}; it resumes at paragraph {}", m_data.id,
                 NodeKey(chapter, paragraph, nodeNumber), kFirstParagraphId);
    paragraph = kFirstParagraphId;
    nodeNumber = 0;
  }
  model->Play(paragraph, nodeNumber);
}

void StoryBook::Play(int chapter, int paragraph) {
  if (chapter != currentChapter) return StoryManager::Instance().StartNewChapter(chapter, 0, 0);
  BookChapter* model = CurrentChapter();
  // Checked before anything changes: a jump to a paragraph the chapter lacks shows the error and
  // leaves the cursor where it was.
  if (!model || !model->HasNode(paragraph, 0)) {
    return StoryFlow::ShowErrorView(
        fmt::format("P{} cannot jump to P{}, which chapter {} lacks", currentParagraph, paragraph, chapter));
  }
  Unlock(chapter);
  model->Play(paragraph);
}

void StoryBook::Play(bool isNext) {
  BookChapter* model = CurrentChapter();
  if (!model) return Log::Error("book {} has no chapter {}", m_data.id, currentChapter);
  if (isNext) {
    model->Play(true);
  } else if (currentParagraph != 0) {
    // Goes through the overload that checks the place, so a cursor the script no longer has falls
    // back to paragraph 10.
    Play(currentChapter, currentParagraph, currentNodeNumber);
  } else {
    model->Play(false);
  }
}

void StoryBook::Play(const BookNode& node) {
  if (BookChapter* model = CurrentChapter()) model->Play(node.m_data.paragraphId, node.m_data.number);
}

// Returns to the place OnPlayNode noted before it last moved the cursor. Playing that node notes
// the present place in turn, so a second call comes back: from A to B, the first call plays A and
// the next plays B.
void StoryBook::PlayLastNode() {
  const auto* position = chapterInfoRecordDic.Find(currentChapter);
  BookChapter* model = CurrentChapter();
  if (!position || !model) return;
  model->Play(position->ValueOr(std::string(kParagraphKey)), position->ValueOr(std::string(kNodeNumberKey)));
}

void StoryBook::PlayNextChapter() {
  StoryManager::Instance().StartNewChapter(currentChapter + 1, 0, 0);
}

// Gives the first node with a priced option that is still unpaid, passing over look choices. When
// the priced options are all paid it gives the first node that has one, and null when there is
// none or the chapter is not loaded.
std::shared_ptr<BookNode> StoryBook::GetNotPayNode() const {
  const auto* nodes = nodeListMap.Find(currentChapter);
  if (!nodes) return nullptr;
  std::shared_ptr<BookNode> fallback;
  for (const auto& node : *nodes) {
    if (node->GetOptionType() == OptionType::Apprearance) continue;
    const BookNodeData& data = node->m_data;
    for (int index = 1; index <= kPricedOptions; ++index) {
      const PayNodeData row =
          PayManager::GetPayNodeData(m_data.id, currentChapter, data.paragraphId, data.number, index);
      if (row.diamond <= 0) continue;
      if (!fallback) fallback = node;
      if (!PayManager::Instance().IsPayNode(m_data.id, currentChapter, data.paragraphId, data.number, index))
        return node;
    }
  }
  return fallback;
}

int StoryBook::GetChapterReadPercent(int chapter) const {
  const auto* nodes = nodeListMap.Find(chapter);
  if (!nodes || nodes->empty()) return 0;
  const auto read =
      std::ranges::count_if(*nodes, [&](const auto& node) { return nodeReadRecordDic.ValueOr(node->Key(chapter)); });
  const float percent = static_cast<float>(read) / static_cast<float>(nodes->size()) * 100.0f;
  // Halves go to the even number in the default rounding mode: 1 node read of 8 is 12.5 and gives
  // 12, 3 of 8 is 37.5 and gives 38.
  return static_cast<int>(std::nearbyint(percent));
}

int StoryBook::GetUnLockMaxChapter() const {
  // Chapter 1 is the least answer, even with an empty table.
  int highest = 1;
  for (const auto& [chapter, isLocked] : lockChapterDic) {
    if (!isLocked) highest = std::max(highest, chapter);
  }
  return highest;
}

void StoryBook::OnPlayNode(const std::shared_ptr<BookNode>& node) {
  if (!IsCurrent() || !node) return;
  StoryManager::Instance().currentNode = node;
  RestoreView();
  const BookNodeData& data = node->m_data;
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::book_node,
                                          {m_data.id, currentChapter, data.paragraphId, data.number});
  isRead = true;
  // Follows the node that just began, so going back from the book's last node to an earlier one
  // clears it again.
  isEnd = data.nextId == kEndOfBook;
  // Noted before the cursor moves below, so it holds the place being left, the one PlayLastNode
  // needs.
  auto& before = chapterInfoRecordDic[currentChapter];
  before[std::string(kParagraphKey)] = currentParagraph;
  before[std::string(kNodeNumberKey)] = currentNodeNumber;
  // Compares with the old cursor, so it has to be worked out before lastChapter and
  // currentParagraph are overwritten. A branch choice counts as a start even inside the same
  // paragraph.
  const bool isParagraphStart =
      data.paragraphId != currentParagraph || currentChapter != lastChapter || data.optionType == OptionType::Branch;
  lastChapter = currentChapter;
  currentNode = node;
  currentParagraph = data.paragraphId;
  currentNodeNumber = data.number;
  DataTrackManager::Instance().SetULevelAndUModel(SceneType::StoryScene);
  if (isParagraphStart) DataTrackManager::Instance().TrackEvent(DataTrackEventType::level_start);
  auto& paragraphs = chapterReadParagraphDic[currentChapter];
  if (std::ranges::find(paragraphs, data.paragraphId) == paragraphs.end()) paragraphs.push_back(data.paragraphId);
  nodeReadRecordDic[node->Key(currentChapter)] = true;
  // Saved at each node, once the cursor and the read records are up to date.
  SaveBooks();
}

// Brings back the window named on the book when a node begins. An empty name or the story view
// itself needs nothing opened.
void StoryBook::RestoreView() {
  if (currentViewName.empty() || currentViewName == kStoryViewName) return;
  if (currentViewName == kRestartChapterViewName) return StoryFlow::ShowRestartChapterView();
  const int next = ConfigManager::Instance().GetChapterData(m_data.id, currentChapter).nextID;
  if (currentViewName == kBookChapterEndViewName)
    return StoryFlow::ShowBookChapterEndView(m_data.id, currentChapter, next);
  // Only the chapter-flow windows are ever reopened from a save.
  if (currentViewName != kNextChapterViewName) {
    Log::Warning("book {} cannot reopen \"{}\"", m_data.id, currentViewName);
    currentViewName.clear();
    return;
  }
  // The window offers the following chapter, so it needs that chapter's row, not the current
  // one's.
  const ChapterData* row = ConfigManager::Instance().chapterDataDic.Find(ConfigManager::ChapterKey(m_data.id, next));
  if (!row) return Log::Error("book {} has no chapter after {}", m_data.id, currentChapter);
  StoryFlow::ShowNextChapterView(*row);
}

void StoryBook::OnPlayNodeOver(const std::shared_ptr<BookNode>& node) {
  // Only the node that began last finishes; a late or repeated completion of another is ignored.
  if (!IsCurrent() || !node || node != currentNode) return;
  tempNodeReadRecordDic[node->Key(currentChapter)] = true;
  BookChapter* model = CurrentChapter();
  // The rest of the paragraph comes first, so nextId has effect only on the paragraph's last node.
  if (model && model->IsHaveNextNode()) return Play(true);
  const int nextId = node->m_data.nextId;
  if (nextId >= 1) {
    // 3010 gives chapter 3, and 3010 − 3000 leaves paragraph 10.
    const int chapter = nextId / kJumpPerChapter;
    const int paragraph = nextId - chapter * kJumpPerChapter;
    if (chapter == currentChapter) return Play(chapter, paragraph);
    CountChapterDone();
    // The lock table tells whether the chapter exists, so the target need not be loaded yet.
    return FinishChapter(chapter, lockChapterDic.contains(chapter));
  }
  if (nextId == kEndOfBook) {
    isEnd = true;
    CountChapterDone();
    // The 0 says that no chapter follows, as it does in ChapterAfter.
    return StoryManager::Instance().ShowBookChapterEnd(*this, 0);
  }
  ReportMissingJump();
}

// Tells, without playing, where the reading goes after this node: the number of another chapter, 0
// at the end of the book, and no value while it stays in the chapter or has no jump. In chapter 1,
// a last node with nextId 2010 gives 2.
std::optional<int> StoryBook::ChapterAfter(const BookNode& node) const {
  const BookChapter* chapter = FindChapter(currentChapter);
  const BookParagraph* paragraph = chapter ? chapter->FindParagraph(node.m_data.paragraphId) : nullptr;
  // Compared by address, so the node must be the loaded object itself; a copy with equal data
  // gives no value.
  if (!paragraph || paragraph->nodeList.empty() || paragraph->nodeList.back().get() != &node) return std::nullopt;
  const int nextId = node.m_data.nextId;
  if (nextId == kEndOfBook) return 0;
  if (nextId >= 1 && nextId / kJumpPerChapter != currentChapter) return nextId / kJumpPerChapter;
  return std::nullopt;
}

void StoryBook::FinishChapter(int targetChapter, bool hasTarget) {
  if (hasTarget) return StoryManager::Instance().ShowBookChapterEnd(*this, targetChapter);
  Log::Error("book {} jumps to chapter {}, which it lacks", m_data.id, targetChapter);
  StoryFlow::ShowErrorView(fmt::format("P{} cannot jump to chapter {}", currentParagraph, targetChapter));
}

void StoryBook::ReportMissingJump() const {
  StoryFlow::ShowErrorView(fmt::format("P{} cannot jump to next, maybe lack of \"jump\" command", currentParagraph));
}

void StoryBook::OnBranchCommand(int nextBranchId) {
  if (!IsCurrent()) return;
  // The chapter part is dropped: 2030 and 30 both lead to paragraph 30 of the current chapter.
  Play(currentChapter, nextBranchId % kJumpPerChapter);
}

BookChapter* StoryBook::CurrentChapter() {
  auto* model = chapterDic.Find(currentChapter);
  return model ? model->get() : nullptr;
}

const BookChapter* StoryBook::FindChapter(int chapter) const {
  const auto* model = chapterDic.Find(chapter);
  return model ? model->get() : nullptr;
}

bool StoryBook::IsChapterLocked(int chapter) const {
  // A chapter missing from the table counts as locked.
  return lockChapterDic.ValueOr(chapter, true);
}

bool StoryBook::HasNode(int chapter, int paragraph, int nodeNumber) const {
  const BookChapter* model = FindChapter(chapter);
  return model && model->HasNode(paragraph, nodeNumber);
}

bool StoryBook::IsCurrent() const {
  return StoryManager::Instance().currentSelectBook == this;
}

}  // namespace Zorvik::StoryModel
