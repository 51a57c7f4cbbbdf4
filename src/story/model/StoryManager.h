#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"
#include "engine/base/OrderedMap.h"
#include "story/model/BookServerData.h"

namespace Zorvik::StoryModel {

class BookNode;
class StoryBook;

struct StoryServerData {
  static constexpr ServerDataType kType = ServerDataType::story;

  int currentBookId = 0;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {
    ar("currentBookId", currentBookId);
  }
};

struct AllBookServerData {
  static constexpr ServerDataType kType = ServerDataType::book;

  /// By book id as decimal text.
  OrderedMap<std::string, BookServerData> bookServerDataList;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {
    ar("bookServerDataList", bookServerDataList);
  }
};

struct StoryCursor {
  int chapter = 0;
  int paragraph = 0;
  int nodeNumber = 0;
};

/// The registry of books and the ways into them.
class StoryManager final : public Singleton<StoryManager> {
public:
  StoryManager();
  ~StoryManager() override;

  /// Builds a book for every row of the book table, then reads their progress.
  void Init();
  void LoadServerData();
  /// Fills the records "story" and "book" from the books.
  void SaveServerData();
  void Dispose();

  /// Where the book was left; nothing for an unknown one.
  std::optional<StoryCursor> BookCursor(int bookId) const;
  /// Makes the book current and loads its scripts once. A faulty script is logged and its chapter left out.
  void StartLoadBook(int bookId);
  /// Whether its script has loaded.
  bool HasChapter(int bookId, int chapter) const;
  void PlayBook(int bookId, int chapter, int paragraph, int nodeNumber);
  /// Moves the current book to another chapter through the loading scene; the chapter it stands in is ignored.
  void StartNewChapter(int chapter, int paragraph, int nodeNumber);
  /// Whether the current book can go to that chapter. One whose script is missing or faulty is logged and shown as an
  /// error, so that nothing is paid for it.
  bool CanEnterChapter(int chapter) const;
  /// Leads from a chapter's end to the next-chapter window, or to the restart window at the book's end.
  void ShowBookChapterEnd(StoryBook& book, int nextChapter);
  /// The highest diamond price still unpaid among the current node's choices; `isCloth` when it is a look.
  int GetCurrentBookOptionMaxCostDiamond(bool& isCloth) const;

  std::vector<int> BookIds() const;
  int CurrentBookId() const;
  /// Has each book write its own file.
  void SaveBookFiles();
  /// An unknown book is logged.
  void SetBookCursor(int bookId, int chapter, int paragraph, int nodeNumber);
  /// The key under which a spend notes the chapter that it opens.
  static std::string ChapterPurchase(int bookId, int chapter);
  /// The key under which a chapter's gift notes that it was given, until the book's file holds it.
  static std::string ChapterGiftClaim(int bookId, int chapter);
  /// Null for an unknown id.
  StoryBook* FindBook(int bookId);
  const StoryBook* FindBook(int bookId) const;

  bool isPlaying = true;
  /// Set by the catalogue when it sends the player to a chapter; the reader offers its jump once.
  bool isShowJumpPanel = false;
  /// Whether the last change of chapter went forward.
  bool isForwardJump = false;
  StoryBook* currentSelectBook = nullptr;
  std::shared_ptr<BookNode> currentNode;
  OrderedMap<int, std::unique_ptr<StoryBook>> storyBookDic;

private:
  /// Finishes what spends paid for and a kill kept from its own record: chapters, and the pay ledger's choices and
  /// looks.
  void FinishPurchases();
  /// Marks the chapter gifts that were granted and never marked in their book.
  void FinishChapterGifts();
  void LoadScripts(StoryBook& book);
  void EnterNewChapter(int chapter, int paragraph, int nodeNumber);
};

}  // namespace Zorvik::StoryModel
