#include "economy/gifts/GiftView.h"

#include "core/config/ConfigManager.h"
#include "core/util/Util.h"
#include "economy/items/ItemChangeReason.h"
#include "economy/items/ItemManager.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "story/flow/NextChapterView.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<GiftView> kRegistration("GiftView");

constexpr int kGiftCount = 1;

}  // namespace

void GiftView::Init() {
  UiType = UIType::PopUp();
  BindSilentButton("nextBtn", [this] { OnClickNext(); });
}

void GiftView::SetData(const ChapterData& chapter) {
  m_chapterData_ = chapter;
  FindDeep<Text>("numText")->SetText(kGiftCount);
  m_data_ = ConfigManager::Instance().GetItemDataByItemId(chapter.reward);
  Util::SetItemIcon(m_data_.itemId, *FindDeep<Image>("awardImg"));
}

// The gift is given once, however often the button is tapped while the window closes.
void GiftView::OnClickNext() {
  if (std::exchange(isGiven_, true)) return;
  Close();
  if (m_data_.itemId > 0) ItemManager::Instance().AddItemCount(m_data_.itemId, kGiftCount, ItemChangeReason::None);
  const ChapterData next = ConfigManager::Instance().GetChapterData(m_chapterData_.bookID, m_chapterData_.nextID);
  // The last chapter of a book names no next one.
  if (next.bookID == 0) return;
  if (const auto view = UIManager::Instance().ShowWindow("NextChapterView", UILayer::Popup).As<NextChapterView>()) {
    view->SetData(next);
  }
}

}  // namespace Zorvik::UI
