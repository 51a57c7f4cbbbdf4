#pragma once

#include <memory>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "story/model/BookNode.h"

namespace Zorvik::StoryModel {

/// The nodes of one paragraph in play order, with a cursor.
class BookParagraph final {
public:
  void AddNode(std::shared_ptr<BookNode> node);
  /// By node number; stable for equal numbers.
  void Sort();
  void Reset() { currentIndex = 0; }
  bool IsHaveNextNode() const { return currentIndex + 1 < static_cast<int>(nodeList.size()); }
  /// False when the paragraph is empty.
  bool PlayFirst();
  /// Plays that node, then moves the cursor to it. False when there is no such node.
  bool Play(int number);
  /// The node under the cursor; false when the cursor is past the end.
  bool Play();
  /// Moves on and plays; past the end nothing is played.
  bool PlayNext();
  std::shared_ptr<BookNode> Find(int number) const;

  std::vector<std::shared_ptr<BookNode>> nodeList;
  OrderedMap<int, std::shared_ptr<BookNode>> nodeDic;
  int currentIndex = 0;
};

}  // namespace Zorvik::StoryModel
