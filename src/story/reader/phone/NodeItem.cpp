/*
 * Drives one cloned chat row. The constructor moves the copy under its parent and looks up the
 * parts, UpdateHeadIcon picks the side and the portrait, UpdateText fits bubble and row to the
 * words, and the Show methods switch the parts on and off. UpdateHeadIcon must run before
 * UpdateText, because the row's height depends on isOwn_.
 */
#include "story/reader/phone/NodeItem.h"

#include "core/config/ConfigManager.h"
#include "core/resource/RTexture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "story/model/BookNode.h"
#include "story/reader/DialogueText.h"
#include "story/reader/ReaderStage.h"

namespace Zorvik::UI {
namespace {

constexpr float kTextWidth = 506;
constexpr float kBubblePadX = 60;
constexpr float kBubblePadY = 70;
constexpr float kOwnExtra = 53;
constexpr float kRowWidth = 792.6f;

}  // namespace

NodeItem::NodeItem(const Ref<Node>& copy, const Ref<Node>& parent, std::shared_ptr<StoryModel::BookNode> node)
    : root_(copy), node_(std::move(node)) {
  copy->SetParent(parent);
  copy->SetLocalPosition(Vec3(0));
  copy->SetLocalScale(1);
  container_ = copy->Find("container");
  textComponent_ = copy->Find<Text>("container/dialogueBg/text");
  bgImg_ = copy->Find<Image>("container/dialogueBg");
  headObj_ = copy->Find("container/head");
  headIcon_ = headObj_->FindDeep<Image>("headIcon");
  writeObj_ = copy->Find("container/writeObj");
  // The read mark hangs on the root beside the container, so mirroring the container leaves it
  // unturned.
  readObj_ = copy->Find("readObj");
  readObj_->SetActive(false);
}

void NodeItem::UpdateHeadIcon(int roleId) {
  roleId_ = roleId;
  const RoleData role = ConfigManager::Instance().GetRoleDataById(roleId);
  // Role id 0 counts as the player's own whatever the lookup returns.
  isOwn_ = roleId == 0 || role.roleType == RoleType::Main;
  if (isOwn_) {
    // The row is mirrored and its text turned back, so the bubble and its head stand on the right.
    container_->SetLocalScale(Vec3(-1, 1, 1));
    textComponent_->GetNode().SetLocalScale(Vec3(-1, 1, 1));
    bgImg_->SetSprite(RTexture::Instance().LoadSprite("chat_bubble_own"));
    textComponent_->SetColor(Color{1, 1, 1, 1});
  }
  if (!role.headIcon.empty()) headIcon_->SetSprite(RTexture::Instance().LoadSprite(role.headIcon));
}

void NodeItem::UpdateText(std::string_view text) {
  textComponent_->SetText(ReplaceName(text, ReaderStage::MainRoleName()));
  // A second call, as when a chosen reply fills the bubble, would otherwise measure its wrapping
  // in the narrower box of the old text.
  textComponent_->GetNode().Rect().SetWidth(kTextWidth);
  const float width = std::min(textComponent_->PreferredWidth(), kTextWidth);
  const float height = textComponent_->PreferredHeight();
  textComponent_->GetNode().Rect().SetSize({width, height});
  // Text 300 wide and 40 high gives a bubble of 360 by 110; the row is then 110 high, or 163 for
  // an own message.
  bgImg_->GetNode().Rect().SetSize({width + kBubblePadX, height + kBubblePadY});
  root_->Rect().SetSize({kRowWidth, height + kBubblePadY + (isOwn_ ? kOwnExtra : 0)});
}

void NodeItem::Show() {
  root_->SetActive(true);
  bgImg_->GetNode().SetActive(true);
  headObj_->SetActive(true);
  writeObj_->SetActive(false);
  readObj_->SetActive(false);
}

void NodeItem::ShowWrite() {
  root_->SetActive(true);
  writeObj_->SetActive(true);
  bgImg_->GetNode().SetActive(false);
}

void NodeItem::ShowRead() {
  readObj_->SetActive(true);
}

}  // namespace Zorvik::UI
