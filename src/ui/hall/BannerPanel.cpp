/*
 * Fills a carousel with a clone of the template for each banner that can be shown. Init reads the
 * banner list, MakeBanner builds or rejects each row, and the number built decides whether
 * MakeDots adds page dots. From then on the page component reports where a scroll ended, and
 * OnScrollEnd moves the lit dot. A click on a banner waits a moment, then sends the player to the
 * place in its row.
 */
#include "ui/hall/BannerPanel.h"

#include "bridge/attribution/AdjustDotManager.h"
#include "core/app/GameDriver.h"
#include "core/audio/Sounds.h"
#include "core/config/ConfigManager.h"
#include "core/timer/Timer.h"
#include "core/util/GameUtils.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "ui/hall/HallPictures.h"
#include "ui/widgets/ScrollPageComponent.h"
#include "ui/widgets/VHScrollRectComponent.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<BannerPanel> kRegistration("BannerPanel");

constexpr float kOpenDelay = 0.1f;

// A banner leads to a place of its own, so neither book reopens the window it was left on.
void ForgetOpenWindow(int bookId) {
  auto& story = StoryModel::StoryManager::Instance();
  if (story.currentSelectBook) story.currentSelectBook->currentViewName.clear();
  if (StoryModel::StoryBook* book = story.FindBook(bookId)) book->currentViewName.clear();
}

// The timer runs after the click is over, so it holds its own copy of the row. The window names
// are cleared before GotoBook, so that the book finds none to reopen.
void OpenBook(const BannerData& row) {
  PlayClick();
  // Not the banner's: the book opens even if the carousel has gone meanwhile.
  After(Owner::Run(), kOpenDelay, [row] {
    ForgetOpenWindow(row.bookId);
    GameDriver::Instance().GotoBook(row.bookId, row.chapter, row.paragraph, row.nodeNumber);
    AdjustDotManager::Instance().TrackEvent(AdjustDotType::book_banner_click, {row.id});
  });
}

}  // namespace

void BannerPanel::Init(const Ref<Node>& parentScroll, bool isShowFlag) {
  const Ref<ScrollRect> parent = parentScroll ? Ref<ScrollRect>(parentScroll->Get<ScrollRect>()) : nullptr;
  scrollView_->SetParentScroll(parent);
  if (!parent) scrollView_->SetEnabled(false);
  if (const Ref<ScrollPageComponent> pages = GetNode().Get<ScrollPageComponent>()) {
    pages->onScrollEnd.Set(*this, [this](int page) { OnScrollEnd(page); });
  }

  const Vec2 adaptSize = scrollView_->GetNode().Rect().Size();
  for (const BannerData& row : ConfigManager::Instance().GetBannerList()) {
    if (MakeBanner(row, adaptSize)) ++bannerCount_;
  }
  itemTemplate_->SetActive(false);
  // The count must be final here, since MakeDots makes a dot for each banner built, not for each
  // row of the list.
  if (bannerCount_ > 1 && isShowFlag) MakeDots();
  flagTemplate_->SetActive(false);
}

void BannerPanel::OnScrollEnd(int pageIndex) {
  // Without dots the list is empty and the loop does nothing. With three banners, page 1 leaves
  // the dots off, on, off.
  for (int i = 0; i < std::min(bannerCount_, static_cast<int>(flagItemList_.size())); ++i) {
    flagItemList_[i]->Find("selectImg")->SetActive(i == pageIndex);
  }
}

void BannerPanel::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("itemTemplate", itemTemplate_);
  fields("flagTemplate", flagTemplate_);
  fields("scrollView", scrollView_);
}

// The picture fills the carousel's width. A banner without its picture or its book is left out.
bool BannerPanel::MakeBanner(const BannerData& row, Vec2 adaptSize) {
  const auto& books = ConfigManager::Instance().storyBookDataDic;
  const auto texture = LoadPicture(row.image);
  if (!texture || !books.contains(row.bookId)) {
    Log::Warning("banner {} of book {} has no picture or no book", row.id, row.bookId);
    return false;
  }
  const StoryBookData book = books.ValueOr(row.bookId);
  const Ref<Node> banner = itemTemplate_->Clone(Ref<Node>(itemTemplate_->Parent()));
  banner->SetActive(true);
  const Ref<RawImage> picture = banner->FindDeep<RawImage>("bannerImg");
  picture->SetTexture(texture);
  picture->SetNativeSize();
  GameUtils::ResetTransform(Ref<Node>(&picture->GetNode()));
  // One factor for both sides keeps the picture's shape: a carousel 600 wide and a picture 1200
  // wide give 0.5. The width read here is the native one, so SetNativeSize has to come first.
  picture->GetNode().SetLocalScale(adaptSize.x / picture->GetNode().Rect().Size().x);
  if (const auto logo = LoadPicture(book.logoImg)) {
    banner->Find<RawImage>("logoImg")->SetTexture(logo);
  }
  // The banner's own text wins; an empty one falls back to the book's.
  banner->Find<Text>("descText")->SetText(row.desc.empty() ? book.desc : row.desc);
  banner->Get<Button>()->OnClick(*this, [row] { OpenBook(row); });
  return true;
}

void BannerPanel::MakeDots() {
  const Ref<Node> dots = Ref<Node>(flagTemplate_->Parent());
  for (int i = 0; i < bannerCount_; ++i) {
    const Ref<Node> dot = flagTemplate_->Clone(dots);
    dot->SetActive(true);
    // selectIndex_ starts at 0, so the first dot is lit before any scroll.
    dot->Find("selectImg")->SetActive(i == selectIndex_);
    flagItemList_.push_back(dot);
  }
}

}  // namespace Zorvik::UI
