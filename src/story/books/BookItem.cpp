/*
 * Fills a book's card from its data and opens the details on a tap. The constructor does all the
 * filling once, so later changes to the book do not reach an existing card, whereas Open looks the
 * book up afresh.
 */
#include "story/books/BookItem.h"

#include <algorithm>

#include "bridge/attribution/AdjustDotManager.h"
#include "core/audio/Sounds.h"
#include "core/util/GlobalFunction.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "story/books/BookInfoView.h"
#include "story/books/BookLabels.h"
#include "story/books/BookPictures.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {

// Counts the chapters whose reward record is true: 3 of 10 gives 0.3. The cap covers records that
// outnumber the chapters, and a book without chapters gives 0 even if it has ended.
float ReadShare(const StoryModel::StoryBook& book) {
  const int chapters = book.m_data.chapterNum;
  if (chapters <= 0) return 0;
  if (book.isEnd) return 1;
  const auto read = std::ranges::count_if(book.chapterRewardRecordDic, [](const auto& entry) { return entry.second; });
  return std::min(1.0f, static_cast<float>(read) / static_cast<float>(chapters));
}

BookItem::BookItem(const Ref<Node>& trans, const StoryModel::StoryBook& book, Owner owner)
    : transform_(trans), bookId_(book.Id()) {
  transform_->SetActive(true);
  // The tap keeps no reference to this object, so a card outlasts it.
  if (const auto button = transform_->Get<Button>()) {
    button->OnClick(std::move(owner), [bookId = bookId_] { Open(bookId); });
  }
  ShowBookLabels(*transform_, book.m_data.label);
  if (const auto name = transform_->FindDeep<Text>("bookNameText")) name->SetText(book.m_data.name);
  if (ShowBookPicture(transform_->FindDeep<RawImage>("bg"), book.m_data.coverImg)) {
    // The placeholder is hidden only once a cover is shown, and a card without that node is
    // accepted.
    if (Node* art = transform_->TryFindDeep("coverArt")) art->SetActive(false);
  }
  // An unread book's slider is not touched and keeps the state it has in the card.
  if (!book.isRead) return;
  const auto slider = transform_->FindDeep<Slider>("slider");
  slider->GetNode().SetActive(true);
  slider->SetValue(ReadShare(book));
}

void BookItem::Open(int bookId) {
  PlayClick();
  const StoryModel::StoryBook* book = StoryModel::StoryManager::Instance().FindBook(bookId);
  // An unknown book and one not yet open get the same tip, and neither is tracked as an event.
  if (!book || !book->IsOpen()) return GlobalFunction::ShowTip("Coming Soon!");
  if (const auto view = UIManager::Instance().ShowWindow<BookInfoView>("BookInfoView")) view->SetBook(bookId);
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::func_poster_book, {bookId});
}

}  // namespace Zorvik::UI
