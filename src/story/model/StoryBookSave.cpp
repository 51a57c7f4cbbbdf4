#include <limits>

#include "core/save/DataManager.h"
#include "core/save/SavedCount.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "story/model/StoryBook.h"

namespace Zorvik::StoryModel {
namespace {

template <class Value>
OrderedMap<std::string, Value> WithTextKeys(const OrderedMap<int, Value>& map) {
  OrderedMap<std::string, Value> result;
  for (const auto& [key, value] : map) result[std::to_string(key)] = value;
  return result;
}

// Saved keys that are no numbers are logged and dropped.
template <class Value>
void AddWithNumberKeys(const OrderedMap<std::string, Value>& saved, OrderedMap<int, Value>& map, int bookId) {
  for (const auto& [key, value] : saved) {
    if (const auto number = ParseNumber<int>(key)) {
      map[*number] = value;
    } else {
      Log::Warning("book {} has saved the chapter \"{}\"", bookId, key);
    }
  }
}

}  // namespace

void StoryBook::LoadServerData(const BookServerData& serverData) {
  currentViewName = serverData.currentViewName;
  // Of a cursor never written it is 0; any other chapter beyond the book's could never be opened.
  const int chapters = m_data.chapterNum > 0 ? m_data.chapterNum : std::numeric_limits<int>::max();
  currentChapter = serverData.currentChapter == 0 ? 0
                                                  : SavedCount(DataManager::BookFileName(Id()) + ".currentChapter",
                                                               serverData.currentChapter, 1, chapters);
  currentParagraph = serverData.currentParagraph;
  currentNodeNumber = serverData.currentNodeNumber;
  recentReadOrder = serverData.recentReadOrder;
  isRead = serverData.isRead;
  isEnd = serverData.isEnd;
  lastChapter = currentChapter;
  if (currentChapter == 0) currentChapter = 1;
  if (!serverData.nodeReadRecordDic.empty()) {
    nodeReadRecordDic = serverData.nodeReadRecordDic;
    tempNodeReadRecordDic = nodeReadRecordDic;
  }
  if (!serverData.optionReadRecordDic.empty()) optionReadRecordDic = serverData.optionReadRecordDic;
  for (const auto& [option, chosen] : optionReadRecordDic) {
    // An option key is its node's key, "_" and the option's index.
    if (chosen) answeredBeforeRun.insert(option.substr(0, option.rfind('_')));
  }
  AddWithNumberKeys(serverData.chapterRewardRecordDic, chapterRewardRecordDic, Id());
  AddWithNumberKeys(serverData.lockChapterDic, lockChapterDic, Id());
  AddWithNumberKeys(serverData.chapterReadParagraphDic, chapterReadParagraphDic, Id());
}

BookServerData StoryBook::SaveServerData() const {
  // The cursor held in memory is written whether or not its chapter was loaded in this run, so that a book not opened
  // since start-up keeps its place.
  return {
      .id = m_data.id,
      .currentChapter = currentChapter,
      .currentParagraph = currentParagraph,
      .currentNodeNumber = currentNodeNumber,
      .lockChapterDic = WithTextKeys(lockChapterDic),
      .chapterReadParagraphDic = WithTextKeys(chapterReadParagraphDic),
      .nodeReadRecordDic = nodeReadRecordDic,
      .optionReadRecordDic = optionReadRecordDic,
      .chapterRewardRecordDic = WithTextKeys(chapterRewardRecordDic),
      .isRead = isRead,
      .isEnd = isEnd,
      .currentViewName = currentViewName,
      .recentReadOrder = recentReadOrder,
      .currentPhoneVoiceRole = 0,
  };
}

}  // namespace Zorvik::StoryModel
