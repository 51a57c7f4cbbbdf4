/*
 * Holds the saved progress of one book as a plain record, whose Fields hands each member to an
 * archive under its stored name.
 */
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/OrderedMap.h"

namespace Zorvik::StoryModel {

/// One book's progress, in its own file "allbook/book_" + id and in the record "book".
struct BookServerData {
  int id = 0;
  /// 0 when no cursor was written; read as chapter 1.
  int currentChapter = 0;
  int currentParagraph = 0;
  int currentNodeNumber = 0;
  // The keys are text here, while StoryBook looks its locks up by chapter number, so they need
  // converting in between.
  OrderedMap<std::string, bool> lockChapterDic;
  OrderedMap<std::string, std::vector<int>> chapterReadParagraphDic;
  // StoryBook keys its read nodes by chapter, paragraph and number, as in "2_30_40".
  OrderedMap<std::string, bool> nodeReadRecordDic;
  OrderedMap<std::string, bool> optionReadRecordDic;
  OrderedMap<std::string, bool> chapterRewardRecordDic;
  bool isRead = false;
  bool isEnd = false;
  std::string currentViewName;
  int recentReadOrder = 0;
  int currentPhoneVoiceRole = 0;

  // These names are the stored keys: renaming one cuts it off from values saved under the old
  // name, and a new member needs its own entry to be kept.
  template <class Archive>
  void Fields(Archive& ar) {
    ar("id", id);
    ar("currentChapter", currentChapter);
    ar("currentParagraph", currentParagraph);
    ar("currentNodeNumber", currentNodeNumber);
    ar("lockChapterDic", lockChapterDic);
    ar("chapterReadParagraphDic", chapterReadParagraphDic);
    ar("nodeReadRecordDic", nodeReadRecordDic);
    ar("optionReadRecordDic", optionReadRecordDic);
    ar("chapterRewardRecordDic", chapterRewardRecordDic);
    ar("isRead", isRead);
    ar("isEnd", isEnd);
    ar("currentViewName", currentViewName);
    ar("recentReadOrder", recentReadOrder);
    ar("currentPhoneVoiceRole", currentPhoneVoiceRole);
  }
};

}  // namespace Zorvik::StoryModel
