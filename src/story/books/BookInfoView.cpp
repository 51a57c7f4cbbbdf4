/*
 * Fills the details window for one book and starts its reading. SetBook stores the book's id and
 * current chapter data, and OnClickPlay passes copies of both to StartBook after a short delay.
 * StartBook looks the book up again and decides between starting, restarting and buying the
 * chapter.
 */
#include "story/books/BookInfoView.h"

#include <cmath>

#include "core/GlobalDefine.h"
#include "core/app/GameDriver.h"
#include "core/audio/Sounds.h"
#include "core/config/ConfigManager.h"
#include "core/timer/TimerManager.h"
#include "economy/items/ItemChangeReason.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Strings.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "story/books/BookLabels.h"
#include "story/books/BookPictures.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"

namespace Zorvik::UI {
namespace {

using StoryModel::StoryBook;
using StoryModel::StoryManager;

const RegisterComponent<BookInfoView> kRegistration("BookInfoView");

constexpr float kStartDelay = 0.1f;
/// The poster's width; it keeps its proportions, and the rim cuts what lies beyond its frame.
constexpr float kPosterWidth = 928;
// A double, so that dividing the integer view count keeps its fraction.
constexpr double kViewsUnit = 1000;
constexpr int kRestartParagraph = 10;
constexpr int kRestartNode = 10;

StoryBook* FindBook(int bookId) {
  return StoryManager::Instance().FindBook(bookId);
}

}  // namespace

std::string BookInfoView::ViewsText(int viewNum) {
  // Rounded as the value in thousands is held, then written without trailing zeros.
  std::string text = fmt::format("{:.2f}", viewNum / kViewsUnit);
  // The decimal point stops the trimming, so zeros of the whole part survive: 10000 becomes
  // "10.00", then "10." and finally "10", while 12300 ends as "12.3".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text + "K views";
}

void BookInfoView::Init() {
  BindButton("bgBtn", [this] { Close(); });
  BindButton("closeBtn", [this] { Close(); });
  BindSilentButton("playBtn", [this] { OnClickPlay(); });
}

// Without arguments, or with a first one that is not a number, the window stays unfilled.
void BookInfoView::InitParams(const std::vector<std::string>& args) {
  if (args.empty()) return;
  if (const auto bookId = ParseNumber<int>(args.front())) SetBook(*bookId);
}

void BookInfoView::SetBook(int bookId) {
  const StoryBook* book = FindBook(bookId);
  // Returns before anything is changed. In a fresh window bookId_ is then still 0, the id that
  // StartBook will look up.
  if (!book) return;
  bookId_ = bookId;
  const StoryBookData& row = book->m_data;
  chapterData_ = ConfigManager::Instance().GetChapterData(bookId, book->currentChapter);
  ShowBookLabels(GetNode(), row.label);
  FindDeep<Text>("statusText")->SetText(row.isRelease ? "Completing" : "Updating");
  FindDeep<Text>("viewNumText")->SetText(ViewsText(row.viewNum));
  FindDeep<Text>("nameText")->SetText(row.name);
  FindDeep<Text>("titleText")->SetText(chapterData_.title);
  FindDeep<Text>("descText")->SetText(chapterData_.description);
  const Ref<RawImage> image = FindDeep<RawImage>("rawImg");
  // The size is read from the texture, so it is set only once a picture is shown. A texture of
  // 1856 by 1000 is scaled by 0.5 to 928 by 500. Without a picture, posterArt is left as it is.
  if (ShowBookPicture(image, chapterData_.poster)) {
    const Vec2 size(static_cast<float>(image->GetTexture()->Width()),
                    static_cast<float>(image->GetTexture()->Height()));
    image->GetNode().Rect().SetSize(size * (kPosterWidth / size.x));
    FindDeep("posterArt")->SetActive(false);
  }
  FindDeep<Text>("progressText")->SetText(fmt::format("{}/{}", book->currentChapter, row.chapterNum));
  // The end is tested before isRead, so a finished book offers "Restart" rather than "Resume".
  FindDeep<Text>("continueText")->SetText(book->isEnd ? "Restart" : book->isRead ? "Resume" : "Play");
  // A locked chapter that costs no tickets shows no price.
  const bool priced = book->IsChapterLocked(book->currentChapter) && chapterData_.ticket > 0;
  FindDeep("payObject")->SetActive(priced);
  FindDeep<Text>("payText")->SetText(chapterData_.ticket);
}

void BookInfoView::OnClickPlay() {
  // The flag stays set after the first tap, so further taps during the delay neither sound nor
  // start the book again.
  if (std::exchange(isClickClose_, true)) return;
  PlayClick();
  // The start belongs to the run: the window may be gone by then.
  TimerManager::Instance().AddTimer(Owner::Run(), kStartDelay,
                                    [bookId = bookId_, chapter = chapterData_] { StartBook(bookId, chapter); });
}

// The order of the cases matters: a finished book restarts at chapter 1 before the lock is looked
// at, so no purchase is made on that path.
void BookInfoView::StartBook(int bookId, const ChapterData& chapter) {
  GameDriver& driver = GameDriver::Instance();
  StoryBook* book = FindBook(bookId);
  if (!book) return driver.GotoBook(GlobalDefine::kFirstBookId);
  if (book->isEnd) {
    book->currentViewName.clear();
    return driver.GotoBook(bookId, 1, kRestartParagraph, kRestartNode);
  }
  // Here a chapter that the lock table does not know counts as open.
  const bool* locked = book->lockChapterDic.Find(book->currentChapter);
  if (!locked || !*locked) return driver.GotoBook(bookId);
  // The book opens only from the callback and only when paid; otherwise the reader stays where
  // they are. The callback holds just the id, not the book pointer.
  book->BuyChapter(book->currentChapter, chapter.ticket, ItemChangeReason::NewChapter,
                   fmt::format("{}", chapter.chapterID), [bookId](bool paid) {
                     if (paid) GameDriver::Instance().GotoBook(bookId);
                   });
}

}  // namespace Zorvik::UI
