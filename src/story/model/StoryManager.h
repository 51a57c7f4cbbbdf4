#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"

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

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {}
};

struct StoryCursor {
  int chapter = 0;
  int paragraph = 0;
  int nodeNumber = 0;
};

class StoryManager final : public Singleton<StoryManager> {
public:
  /// Where the book was left; nothing for an unknown one.
  std::optional<StoryCursor> BookCursor(int bookId) const;
  void StartLoadBook(int bookId);
  /// Whether its script has loaded.
  bool HasChapter(int bookId, int chapter) const;
  void PlayBook(int bookId, int chapter, int paragraph, int nodeNumber);
  void Init();
  void SaveServerData();
  void Dispose();
  std::vector<int> BookIds() const;
  int CurrentBookId() const;
  /// Has each book write its own file.
  void SaveBookFiles();
  /// An unknown book is logged.
  void SetBookCursor(int bookId, int chapter, int paragraph, int nodeNumber);
  /// Null for an unknown id.
  StoryBook* FindBook(int bookId);

  StoryBook* currentSelectBook = nullptr;
  std::shared_ptr<BookNode> currentNode;
};

}  // namespace Zorvik::StoryModel
