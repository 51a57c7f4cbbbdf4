/*
 * Draws one card of the look picker and reports taps on it. A tap publishes the card's index, and
 * the cards, all listening for that event, each compare it with their own and show or hide their
 * mark, so one selection clears the last without a shared list.
 */
#include "story/reader/looks/StoryShowItem.h"

#include <algorithm>

#include "core/resource/RTexture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Zorvik::UI {
namespace {

// A name 100 wide gets a label of 170; one of 150 would need 220 and is held at 212.
constexpr float kLabelPadding = 70;
constexpr float kLabelHeight = 66;
/// As wide as its card: a longer name shrinks to fit.
constexpr float kLabelMaxWidth = 212;

}  // namespace

StoryShowItem::StoryShowItem(const AppearanceInfoData& data, const Ref<Node>& trans, const Ref<Node>& parent, int index)
    : m_trans(trans), m_index(index) {
  trans->SetParent(parent);
  trans->SetActive(true);
  showItemIcon_ = trans->Find<Image>("showItemIcon");
  showItemChooseBg_ = trans->Find("showItemChooseBg");
  apprearanceDescBg_ = trans->Find("descBg");
  apprearanceDescText_ = trans->Find<Text>("descBg/apprearanceDescText");
  showItemChooseBg_->SetActive(index == 0);
  // The handler keeps this pointer, so the card must not move in memory while subscribed.
  Bus::Subscribe(*trans, ConstDefine::Event_StoryShowItemClicked, [this](int chosen) { Select(chosen); });
  trans->Get<Button>()->OnClick(*trans, [this] { Bus::Publish(ConstDefine::Event_StoryShowItemClicked, m_index); });
  UpdateData(data);
}

void StoryShowItem::UpdateData(const AppearanceInfoData& data) {
  m_data = data;
  // A null sprite clears the picture a reused card had before.
  showItemIcon_->SetSprite(data.icon.empty() ? nullptr : RTexture::Instance().LoadSprite(data.icon));
  apprearanceDescText_->SetText(data.name);
  apprearanceDescBg_->SetActive(!data.name.empty());
  apprearanceDescBg_->Rect().SetSize(
      {std::min(apprearanceDescText_->PreferredWidth() + kLabelPadding, kLabelMaxWidth), kLabelHeight});
}

void StoryShowItem::SetVisible(bool visible) {
  m_trans->SetActive(visible);
}

void StoryShowItem::Select(int index) {
  showItemChooseBg_->SetActive(index == m_index);
}

void StoryShowItem::SetInteractable(bool interactable) {
  m_trans->Get<Button>()->SetInteractable(interactable);
}

}  // namespace Zorvik::UI
