/*
 * Gives the reader's screens access to the book selected in StoryManager, without state of its
 * own. The queries look up the book and its cursor anew on each call, so their answers change as
 * soon as the story moves on. Without a current book they return zeros, false or empty text, and
 * the actions do nothing.
 */
#include "story/reader/ReaderBook.h"

#include "core/save/DataManager.h"
#include "story/model/BookNode.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"

namespace Zorvik::UI {
namespace {

using StoryModel::StoryBook;

// The node's key with the option added, such as "_2" for the second. The book id is left out
// because each book keeps its own records.
std::string OptionKey(const ReadingPlace& place, int optionIndex) {
  return fmt::format("{}_{}", StoryModel::NodeKey(place.chapter, place.paragraph, place.nodeNumber), optionIndex);
}

}  // namespace

StoryBook* CurrentBook() {
  return StoryModel::StoryManager::Instance().currentSelectBook;
}

ReadingPlace CurrentPlace() {
  const StoryBook* book = CurrentBook();
  if (!book) return {};
  return {book->Id(), book->currentChapter, book->currentParagraph, book->currentNodeNumber};
}

bool IsOptionChosen(int optionIndex) {
  const StoryBook* book = CurrentBook();
  return book && book->optionReadRecordDic.ValueOr(OptionKey(CurrentPlace(), optionIndex), false);
}

void MarkOptionChosen(int optionIndex) {
  StoryBook* book = CurrentBook();
  if (!book) return;
  book->optionReadRecordDic[OptionKey(CurrentPlace(), optionIndex)] = true;
  DataManager::Instance().SaveDataByType(ServerDataType::book);
}

bool IsNodeAnsweredBeforeRun() {
  const StoryBook* book = CurrentBook();
  const ReadingPlace place = CurrentPlace();
  // Looks at answeredBeforeRun and not at the record that MarkOptionChosen writes, so a choice
  // marked a moment ago does not change the answer.
  return book &&
         book->answeredBeforeRun.contains(StoryModel::NodeKey(place.chapter, place.paragraph, place.nodeNumber));
}

float ChapterProgress() {
  const StoryBook* book = CurrentBook();
  const StoryModel::BookChapter* chapter = book ? book->FindChapter(book->currentChapter) : nullptr;
  if (!chapter || chapter->paragraphDic.size() == 0) return 0;
  const auto* read = book->chapterReadParagraphDic.Find(book->currentChapter);
  // A chapter with no record yet counts as one paragraph begun: with 8 paragraphs that is 0.125.
  // The check above keeps an empty chapter from dividing by zero.
  const std::size_t begun = read ? read->size() : 1;
  return static_cast<float>(begun) / static_cast<float>(chapter->paragraphDic.size());
}

std::string HeldViewName() {
  const StoryBook* book = CurrentBook();
  return book ? book->currentViewName : std::string();
}

void ReopenHeldView() {
  if (StoryBook* book = CurrentBook()) book->RestoreView();
}

}  // namespace Zorvik::UI
