#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Zorvik::StoryModel {
class StoryBook;
}

namespace Zorvik::UI {

/// A book's card in the hall's lists: its cover, name, labels and how far it has been read. A tap opens the book's
/// details, or says that it is still to come.
class BookItem {
public:
  /// `owner` ends the card's tap with it.
  BookItem(const Ref<Node>& trans, const StoryModel::StoryBook& book, Owner owner);

  void OnClick() const { Open(bookId_); }
  /// The book's details, or a tip that it is still to come.
  static void Open(int bookId);
  const Ref<Node>& Transform() const { return transform_; }

private:
  Ref<Node> transform_;
  int bookId_ = 0;
};

/// The share of a book that has been read, for its card: 1 once it has ended.
float ReadShare(const StoryModel::StoryBook& book);

}  // namespace Zorvik::UI
