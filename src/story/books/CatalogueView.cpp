/*
 * Builds a row per chapter of the selected book by cloning a template during Init. A tap on a row
 * is answered with a tip or, after a delay, starts that chapter through StoryManager. Closing
 * plays the fold first and publishes its event once the window has closed. The selected book is
 * not kept in the window but asked of StoryManager at each step.
 */
#include "story/books/CatalogueView.h"

#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "core/util/GlobalFunction.h"
#include "engine/animation/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"

namespace Zorvik::UI {
namespace {

using StoryModel::StoryBook;
using StoryModel::StoryManager;

const RegisterComponent<CatalogueView> kRegistration("CatalogueView");

constexpr std::string_view kOpen = "foldAnima";
constexpr std::string_view kFold = "foldAnima_r";
constexpr float kJumpDelay = 1.5f;
constexpr Color kLockedColor = Color::Hex(0x333333);
constexpr Color kCurrentColor = Color::Hex(0xF54F9F);
constexpr Color kOtherColor = Color::Hex(0x999999);

StoryBook* CurrentBook() {
  return StoryManager::Instance().currentSelectBook;
}

/// The height at which a tip about that node shows.
float TipHeight(const Ref<Node>& node) {
  return node ? node->Position().y : 0;
}

}  // namespace

void CatalogueView::Init() {
  UiType.uiLayer = UILayer::Popup;
  templeteItem_ = FindDeep("templeteItem");
  content_ = FindDeep("content");
  if (const auto animator = GetNode().Get<Animator>()) animator->Play(kOpen);
  BindSilentButton("catalogueBtn", [this] { PlayCloseAnimation(); });
  BindSilentButton("maskBtn", [this] { PlayCloseAnimation(); });
  UpdateItems();
}

void CatalogueView::OnShow() {
  const StoryBook* book = CurrentBook();
  FindDeep<Text>("tipText")->SetText(book ? book->m_data.name : "");
}

void CatalogueView::PlayCloseAnimation() {
  // Both buttons lead here. The flag stays set, so a second tap during the fold starts no second
  // timer and publishes no second event.
  if (std::exchange(closing_, true)) return;
  const auto animator = GetNode().Get<Animator>();
  // Without an animator, or when the clip does not play, the wait is 0 and the window closes
  // without a fold.
  const float length = animator && animator->Play(kFold) ? animator->Length(kFold) : 0;
  AddTimer(length, [this] {
    Close();
    Bus::Publish(ConstDefine::Event_StoryHideObjectStartCountDown, true);
  });
}

void CatalogueView::UpdateItems() {
  const StoryBook* book = CurrentBook();
  if (book) {
    chapterDataList_ = ConfigManager::Instance().GetChapterDataListById(book->Id());
    for (const ChapterData& chapter : chapterDataList_) BuildRow(chapter);
  }
  // Hidden after the cloning, and also when no book is selected, so that the bare template does
  // not stand among the rows.
  templeteItem_->SetActive(false);
}

void CatalogueView::BuildRow(const ChapterData& chapter) {
  // UpdateItems has checked that a book is selected, and this dereference relies on it.
  const StoryBook& book = *CurrentBook();
  const int id = chapter.chapterID;
  const bool locked = book.IsChapterLocked(id);
  const Ref<Node> row = templeteItem_->Clone(content_);
  row->SetActive(true);
  const Ref<Text> order = row->FindDeep<Text>("orderText");
  const Ref<Text> desc = row->FindDeep<Text>("descText");
  const Ref<Text> percent = row->FindDeep<Text>("percentText");
  order->SetText(fmt::format("CH{}", id));
  desc->SetText(chapter.title);
  percent->SetText(fmt::format("{}%", book.GetChapterReadPercent(id)));
  row->FindDeep("lockImg")->SetActive(locked);
  percent->GetNode().SetActive(!locked);
  row->FindDeep("hotImg")->SetActive(chapter.isLabel);
  // The lock is tested first, so a locked chapter takes the locked colour even if it is the
  // current one.
  const Color color = locked ? kLockedColor : id == book.currentChapter ? kCurrentColor : kOtherColor;
  for (const Ref<Text>& text : {order, desc, percent}) text->SetColor(color);
  const Ref<Button> button = row->FindDeep<Button>("clickBtn");
  // The handler keeps a copy of the id and a reference to the button's node, whose height places
  // the tip.
  button->OnClick(*this, [this, id, node = Ref<Node>(&button->GetNode())] { OnClickRow(id, node); });
}

void CatalogueView::OnClickRow(int chapterId, const Ref<Node>& button) {
  if (clickLock_) return;
  StoryBook* book = CurrentBook();
  if (!book) return;
  if (chapterId == book->currentChapter) return GlobalFunction::ShowTip("Already in this chapter", TipHeight(button));
  if (book->IsChapterLocked(chapterId))
    return GlobalFunction::ShowTip("Play previous chapter to unlock", TipHeight(button));
  // Holds off taps on all rows until the jump is made. The refusals above return before this
  // point, so the list stays usable after a tip.
  clickLock_ = true;
  GlobalFunction::ShowTip(fmt::format("Entering Chapter {}...", chapterId));
  AddTimer(kJumpDelay, [this, chapterId] {
    StoryManager& story = StoryManager::Instance();
    // The selection is read again, since 1.5 seconds have passed since the tap.
    if (StoryBook* current = story.currentSelectBook) current->currentViewName.clear();
    story.StartNewChapter(chapterId, 0, 0);
    story.isShowJumpPanel = true;
    clickLock_ = false;
  });
}

}  // namespace Zorvik::UI
