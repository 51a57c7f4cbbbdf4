#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/config/BookRecords.h"
#include "economy/items/ItemChangeReason.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Signal.h"
#include "story/model/BookChapter.h"
#include "story/model/BookServerData.h"

namespace Zorvik::StoryModel {

inline constexpr std::string_view kStoryViewName = "StoryView";
inline constexpr std::string_view kNextChapterViewName = "NextChapterView";
inline constexpr std::string_view kRestartChapterViewName = "RestartChapterView";
inline constexpr std::string_view kBookChapterEndViewName = "BookChapterEndView";

/// One book and the player's progress in it. Every book hears the node topics, but only the current one acts.
class StoryBook final : public Object {
public:
  explicit StoryBook(const StoryBookData& data);
  ~StoryBook() override;

  /// Ends its subscriptions.
  void Dispose();
  bool IsOpen() const { return m_data.isOpen; }
  int Id() const { return m_data.id; }

  /// Both throw an `Error` on a faulty script, and then leave the book as it was.
  void LoadChapterRes(std::string_view json, int chapter, std::string_view sourceName = "JSON");
  void LoadChapterRes(const std::vector<BookNodeData>& nodeDataList, int chapter);
  void LoadServerData(const BookServerData& serverData);
  BookServerData SaveServerData() const;
  /// Chapter 0 is the current one: its read paragraphs are forgotten and the cursor goes to paragraph 10.
  void ResetNewChapter(int chapter);

  /// The chapter from its cursor, or another chapter through the story manager. 0 is the current one.
  void Play(int chapter);
  void Play(int chapter, int paragraph, int nodeNumber);
  /// The paragraph's first node.
  void Play(int chapter, int paragraph);
  /// True: the next node of the paragraph. False: resume at the cursor.
  void Play(bool isNext);
  void Play(const BookNode& node);
  void PlayLastNode();
  void PlayNextChapter();
  /// The node that the jump offer plays: the first unpaid priced choice that is no look, else the first priced one.
  std::shared_ptr<BookNode> GetNotPayNode() const;
  int GetChapterReadPercent(int chapter) const;
  int GetUnLockMaxChapter() const;

  void OnPlayNode(const std::shared_ptr<BookNode>& node);
  void OnPlayNodeOver(const std::shared_ptr<BookNode>& node);
  /// When finishing the node ends the chapter: the chapter it leads to, or 0 when it ends the book.
  std::optional<int> ChapterAfter(const BookNode& node) const;
  void OnBranchCommand(int nextBranchId);

  BookChapter* CurrentChapter();
  const BookChapter* FindChapter(int chapter) const;
  /// A chapter without a lock entry counts as locked.
  bool IsChapterLocked(int chapter) const;
  void Unlock(int chapter) { lockChapterDic[chapter] = false; }
  /// Pays the chapter's tickets and saves it open at once; the spend notes the chapter, so that a start after a kill in
  /// between opens it. `paid` hears whether the tickets were there.
  void BuyChapter(int chapter, int tickets, ItemChangeReason reason, std::string_view propsName,
                  const std::function<void(bool)>& paid);
  /// Whether that saved position can be played: its chapter is loaded and holds the node (0 is a paragraph's first).
  bool HasNode(int chapter, int paragraph, int nodeNumber) const;
  /// Shows again the chapter window that stands over the reader by its saved name, if there is one.
  void RestoreView();

  OrderedMap<int, std::unique_ptr<BookChapter>> chapterDic;
  OrderedMap<int, std::vector<int>> chapterReadParagraphDic;
  OrderedMap<int, std::vector<std::shared_ptr<BookNode>>> nodeListMap;
  StoryBookData m_data;
  OrderedMap<int, bool> lockChapterDic;
  /// The position before the latest node of each chapter, under "paragraph" and "nodeNumber".
  OrderedMap<int, OrderedMap<std::string, int>> chapterInfoRecordDic;
  /// The nodes begun, by keys such as "2_30_40".
  OrderedMap<std::string, bool> nodeReadRecordDic;
  /// The choices made, by node key, "_" and option index.
  OrderedMap<std::string, bool> optionReadRecordDic;
  /// The nodes finished.
  OrderedMap<std::string, bool> tempNodeReadRecordDic;
  /// The nodes whose choice was made before this run, by node key; taken from the choices as they were loaded.
  std::set<std::string> answeredBeforeRun;
  OrderedMap<int, bool> chapterRewardRecordDic;
  std::string currentViewName;
  int currentChapter = 1;
  int currentParagraph = 0;
  int currentNodeNumber = 0;
  int recentReadOrder = 0;
  int lastChapter = 0;
  std::shared_ptr<BookNode> currentNode;
  bool isRead = false;
  bool isLoad = false;
  bool isEnd = false;

private:
  bool IsCurrent() const;
  void StoreChapter(std::unique_ptr<BookChapter> chapter, std::vector<std::shared_ptr<BookNode>> nodes);
  void FinishChapter(int targetChapter, bool hasTarget);
  void ReportMissingJump() const;

  Subscription storyNodeBranchCommand;
  Subscription storyNodePlayOverEvent;
  Subscription storyNodePlayEvent;
};

}  // namespace Zorvik::StoryModel
