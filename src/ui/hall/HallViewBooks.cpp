// The hall's story side: the current chapter, the continue button and the book lists.

#include "core/GlobalDefine.h"
#include "core/app/GameDriver.h"
#include "core/audio/Sounds.h"
#include "core/config/ConfigManager.h"
#include "economy/items/ItemChangeReason.h"
#include "economy/items/ItemManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "story/books/BookItem.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "ui/hall/HallPictures.h"
#include "ui/hall/HallView.h"

namespace Zorvik::UI {
namespace {

using StoryModel::StoryBook;
using StoryModel::StoryManager;

constexpr int kFirstChapter = 1;
// Where a book that has ended starts again.
constexpr int kRestartParagraph = 10;
constexpr int kRestartNode = 10;
constexpr float kPriceGap = 10;

/// Shows the picture when there is one, and otherwise leaves what the template shows.
bool ShowPicture(const Ref<RawImage>& image, const std::string& name) {
  auto texture = LoadPicture(name);
  if (!texture) return false;
  image->SetTexture(std::move(texture));
  return true;
}

/// Fills the image's frame with the middle of a picture of another shape, as a poster in a window.
void Crop(RawImage& image) {
  const auto& texture = image.GetTexture();
  const Vec2 frame = image.GetNode().Rect().Size();
  if (!texture || frame.x <= 0 || frame.y <= 0) return;
  const float pictureShape = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
  const float frameShape = frame.x / frame.y;
  if (pictureShape < frameShape) {
    const float height = pictureShape / frameShape;
    image.SetUvRect({{0, (1 - height) / 2}, {1, (1 + height) / 2}});
  } else {
    const float width = frameShape / pictureShape;
    image.SetUvRect({{(1 - width) / 2, 0}, {(1 + width) / 2, 1}});
  }
}

int CurrentBookId() {
  StoryManager& story = StoryManager::Instance();
  return story.currentSelectBook ? story.CurrentBookId() : GlobalDefine::kFirstBookId;
}

}  // namespace

// The label makes room for the price beside it.
void HallView::ShowPrice(bool isShown) {
  const Ref<Node> plate = FindDeep("payPlate");
  plate->SetActive(isShown);
  if (!isShown) return;
  RectTransform& label = FindDeep("continueText")->Rect();
  const float plateLeft = plate->Rect().AnchoredPosition().x - plate->Rect().Size().x / 2;
  label.SetOffsets(label.OffsetMin(), {plateLeft - kPriceGap, label.OffsetMax().y});
}

void HallView::ShowChapter() {
  const StoryBook* book = StoryManager::Instance().currentSelectBook;
  const int bookId = CurrentBookId();
  const int chapter = book ? book->currentChapter : kFirstChapter;
  const StoryBookData bookRow = ConfigManager::Instance().storyBookDataDic.ValueOr(bookId);
  const ChapterData row = ConfigManager::Instance().GetChapterData(bookId, chapter);

  // Without its book's row there is no count of chapters to show.
  if (bookRow.chapterNum > 0) {
    FindDeep<Text>("progrossText")->SetText(fmt::format("Chapter：{} / {}", chapter, bookRow.chapterNum));
  }
  isLock_ = !book || book->IsChapterLocked(chapter);
  currentChapterData_ = row;
  if (book && book->isEnd) {
    FindDeep<Text>("continueText")->SetText("Restart");
  } else if (!isLock_) {
    FindDeep<Text>("continueText")->SetText("Resume");
  }
  FindDeep<Text>("payText")->SetText(row.ticket);
  ShowPrice(book && !book->isEnd && isLock_ && row.ticket > 0);
  if (const auto poster = FindDeep<RawImage>("rawImg"); ShowPicture(poster, row.poster)) Crop(*poster);
  // The logo, when there is one, is the title.
  const bool hasLogo = ShowPicture(FindDeep<RawImage>("logoImg"), bookRow.logoImg);
  FindDeep("bookTitle")->SetActive(!hasLogo);
  if (!bookRow.title.empty()) FindDeep<Text>("bookTitle")->SetText(bookRow.title);
}

void HallView::ContinueBook() {
  if (std::exchange(isClickGoBtn_, true)) return;
  PlayClick();
  GameDriver& driver = GameDriver::Instance();
  StoryBook* book = StoryManager::Instance().currentSelectBook;
  if (!book) return driver.GotoBook(GlobalDefine::kFirstBookId);
  const int bookId = book->Id();
  if (book->isEnd) {
    book->currentViewName.clear();
    return driver.GotoBook(bookId, kFirstChapter, kRestartParagraph, kRestartNode);
  }
  if (!isLock_) return driver.GotoBook(bookId);
  // Without the tickets the economy offers them, and the hall waits for the next visit.
  book->BuyChapter(book->currentChapter, currentChapterData_.ticket, ItemChangeReason::NewBook,
                   fmt::format("{}_{}", bookId, currentChapterData_.chapterID), [bookId](bool isPaid) {
                     if (isPaid) GameDriver::Instance().GotoBook(bookId);
                   });
}

void HallView::OpenRecommendBook(int index) {
  if (index < 0 || index >= static_cast<int>(recommendBookItems_.size())) return;
  recommendBookItems_[index]->Get<Button>()->clicked.Emit();
}

// Recommended books that have not been read, by their order; then the books read, the latest opened first.
void HallView::BuildBookLists() {
  const Ref<Node> itemTemplate = FindDeep("itemTemplate");
  itemTemplate->SetActive(false);
  // The story model holds one book for each of these rows.
  std::vector<StoryBookData> rows;
  for (const auto& [id, row] : ConfigManager::Instance().storyBookDataDic) rows.push_back(row);
  std::ranges::stable_sort(rows, {}, &StoryBookData::order);

  const auto makeCard = [&](const StoryBook& book, std::string_view listName) {
    return BookItem(itemTemplate->Clone(FindDeep(listName)), book, *this).Transform();
  };
  std::vector<const StoryBook*> readBooks;
  for (const StoryBookData& row : rows) {
    const StoryBook* book = StoryManager::Instance().FindBook(row.id);
    if (!book) continue;
    if (row.isRecommend && !book->isRead) recommendBookItems_.push_back(makeCard(*book, "recommendTf"));
    if (book->isRead) readBooks.push_back(book);
  }
  std::ranges::stable_sort(readBooks, {}, &StoryBook::recentReadOrder);
  for (const StoryBook* book : readBooks) allBookItems_.push_back(makeCard(*book, "libraryTf"));
  FindDeep("recommendTitle")->SetActive(!recommendBookItems_.empty());
  FindDeep("recommendScroll")->SetActive(!recommendBookItems_.empty());
  FindDeep("libraryTitle")->SetActive(!allBookItems_.empty());
  FindDeep("libraryTf")->SetActive(!allBookItems_.empty());
}

}  // namespace Zorvik::UI
