#include "bridge/attribution/AdjustDotManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/ReaderRecords.h"
#include "core/resource/RTexture.h"
#include "core/util/GlobalFunction.h"
#include "economy/items/ItemManager.h"
#include "economy/pay/PayManager.h"
#include "engine/base/Strings.h"
#include "engine/platform/Random.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/text/Text.h"
#include "story/model/BookNode.h"
#include "story/reader/ReaderBook.h"
#include "story/reader/StoryView.h"
#include "story/reader/phone/PhoneView.h"
#include "ui/hall/TopPanel.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

using StoryModel::BookNode;

/// Below this a priced choice brings the hint to earn diamonds by puzzles, whatever its price and currency.
constexpr int kGuideDiamonds = 24;
/// Between the naming panel and the tip that asks for a name.
constexpr float kNameTipGap = 24;
constexpr std::string_view kTipView = "ShowTipView";
constexpr Color kSuggestedName{125.0f / 255, 125.0f / 255, 125.0f / 255, 1};
constexpr Color kTypedName{0x3A / 255.0f, 0x27 / 255.0f, 0x42 / 255.0f, 1};

struct Attribute {
  std::string_view name;
  std::string_view icon;
};

/// By attribute: charm, romance and kindness.
const Attribute* AttributeOf(int attribute) {
  static constexpr std::array kAttributes = {
      Attribute{"Charming", "icon_talk_charming"},
      Attribute{"Romance", "icon_talk_romance"},
      Attribute{"Kindness", "icon_talk_kindness"},
  };
  return attribute >= 1 && attribute <= static_cast<int>(kAttributes.size()) ? &kAttributes[attribute - 1] : nullptr;
}

/// The non-empty texts of the four fields, in order; a choice's index is its place in this list.
std::vector<std::string> NonEmpty(const std::array<const std::string*, 4>& fields) {
  std::vector<std::string> result;
  for (const std::string* field : fields) {
    if (!field->empty()) result.push_back(*field);
  }
  return result;
}

}  // namespace

std::vector<std::string> ChoiceTexts(const BookNode& node) {
  const auto& d = node.m_data;
  return NonEmpty({&d.optionText1, &d.optionText2, &d.optionText3, &d.optionText4});
}

std::vector<std::string> ChoiceParams(const BookNode& node) {
  const auto& d = node.m_data;
  return NonEmpty({&d.optionParams1, &d.optionParams2, &d.optionParams3, &d.optionParams4});
}

std::vector<std::unique_ptr<OptionItem>>& StoryView::PanelFor(const BookNode& node) {
  return node.isHaveRole() && !node.m_data.isShowBody ? optionItems : optionItems2;
}

bool StoryView::OffersPricedChoice(const BookNode& node) const {
  if (node.m_data.optionType != OptionType::Branch) return false;
  const ReadingPlace place = CurrentPlace();
  const auto offered = static_cast<int>(std::min(ChoiceTexts(node).size(), ChoiceParams(node).size()));
  for (int k = 1; k <= offered; ++k) {
    if (PayManager::GetPayNodeData(place.bookId, place.chapter, node.m_data.paragraphId, node.m_data.number, k)
            .diamond >= 1)
      return true;
  }
  return false;
}

void StoryView::ShowBranchNode() {
  const NodePtr node = bookNode;
  const std::vector<std::string> texts = ChoiceTexts(*node);
  const std::vector<std::string> params = ChoiceParams(*node);
  auto& buttons = PanelFor(*node);
  const Ref<Node> panel = &buttons == &optionItems ? optionsObj : optionsNoRoleObj;
  const bool offered = !texts.empty() && !params.empty();
  panel->SetActive(offered);
  bool isPriced = false;
  if (offered) {
    // A text without a parameter is malformed content: only pairs are offered.
    showOptionItemNum = static_cast<int>(std::min({texts.size(), params.size(), buttons.size()}));
    const ReadingPlace place = CurrentPlace();
    for (int k = 1; k <= showOptionItemNum; ++k) {
      const PayNodeData row =
          PayManager::GetPayNodeData(place.bookId, place.chapter, node->m_data.paragraphId, node->m_data.number, k);
      const bool paidBefore = PayManager::Instance().IsPayNode(place.bookId, place.chapter, node->m_data.paragraphId,
                                                               node->m_data.number, k);
      isPriced = isPriced || row.diamond >= 1;
      OptionItem& button = *buttons[k - 1];
      button.SetText(texts[k - 1]);
      button.SetParam(node->m_data.optionType, params[k - 1], node);
      button.SetPay(row.diamond, TicketPrice(row.diamond, row.isExchange), paidBefore);
    }
  }
  if (isPriced) {
    diamondObj->SetActive(true);
    if (topItemPanel) topItemPanel->SetBtnVisible(Item::Ticket, true);
    AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_book_choice_imp);
    AdjustDotManager::Instance().TrackEvent(AdjustDotType::func_book_match_imp);
  }
  ShowDiague();
  UpdateChoiceGuide();
}

bool StoryView::NeedsPuzzleTip() {
  return ItemManager::Instance().GetItemCount(Item::Diamond) < kGuideDiamonds && OffersPricedChoice(*bookNode);
}

void StoryView::UpdateChoiceGuide() {
  if (!bookNode || bookNode->m_data.optionType != OptionType::Branch) return;
  gameGuideObject->SetActive(NeedsPuzzleTip());
  if (gameGuideObject->IsActive()) PlaceGuideOverCard();
}

void StoryView::UpdatePuzzleTip() {
  if (!bookNode) return;
  const OptionType option = bookNode->m_data.optionType;
  if (option == OptionType::Branch) return UpdateChoiceGuide();
  // A look's tip is judged as its choice opens; it only goes once the diamonds are there, since buying the look
  // itself lowers them.
  if (option == OptionType::Apprearance && ItemManager::Instance().GetItemCount(Item::Diamond) >= kGuideDiamonds) {
    gameGuideObject->SetActive(false);
  }
}

void StoryView::PlaceGuideOverCard() {
  const bool narration = &PanelFor(*bookNode) == &optionItems2;
  Node& card = narration ? *dialogueNoRoleObj : *dialogueObj;
  // The card may still be rising to make room for its choices, and the speaker's name tab stands on its top.
  float rise = (narration ? narrationCardY_ : roleCardY_) + cardLift_ - card.Rect().AnchoredPosition().y;
  if (!narration) {
    const RectTransform& tab = dialogueBgTopImg->GetNode().Rect();
    rise += tab.AnchoredPosition().y + tab.LocalRect().max.y;
  }
  PlaceGuideAbove(card, rise);
}

void StoryView::ShowOptionButtons(std::vector<std::unique_ptr<OptionItem>>& buttons) {
  for (int i = 0; i < showOptionItemNum && i < static_cast<int>(buttons.size()); ++i) buttons[i]->SetVisible(true);
}

float StoryView::ChoicesHeight() {
  const auto& buttons = PanelFor(*bookNode);
  const int shown = std::min(showOptionItemNum, static_cast<int>(buttons.size()));
  if (shown <= 0) return 0;
  const Ref<Node>& panel = &buttons == &optionItems ? optionsObj : optionsNoRoleObj;
  float height = panel->Get<VerticalLayout>()->Spacing().y * static_cast<float>(shown - 1);
  for (int i = 0; i < shown; ++i) height += buttons[i]->PillHeight();
  return height;
}

void StoryView::ShowSetNameNode() {
  m_clickLock = true;
  selectNamePanel->SetActive(true);
  ShowQuestion();
}

void StoryView::OnRandomName() {
  const std::vector<RandomNameData> names = ConfigManager::Instance().GetRandomNameList();
  if (names.empty()) return;
  nameInput->SetText(names[Random::Range(0, static_cast<int>(names.size()))].name);
  nameInput->GetNode().Find<Text>("text")->SetColor(kSuggestedName);
  nameTap_->SetActive(true);
}

// A tap on a suggested name clears it for the player's own; a name that the player typed stays.
void StoryView::OnNameTap() {
  nameTap_->SetActive(false);
  nameInput->SetText("");
  nameInput->GetNode().Find<Text>("text")->SetColor(kTypedName);
  nameInput->Focus();
}

// Under the panel, clear of what it asks and of the field the name goes in.
void StoryView::ShowNameTip() {
  Node& panel = *FindDeep("namePanel");
  const float below = panel.Rect().LocalRect().min.y - kNameTipGap;
  GlobalFunction::ShowTipUnder("please input name!", panel.ToWorld(Vec3(0, below, 0)).y);
}

void StoryView::OnSureNameBtnClick() {
  const std::string name = nameInput->GetText();
  // A name of blanks only would leave the name tab empty: it is no name.
  if (Engine::Trim(name).empty()) return ShowNameTip();
  selectNamePanel->SetActive(false);
  // The tip that asked for a name goes with the panel, rather than lying over the next line.
  UIManager::Instance().CloseWindow(kTipView);
  const int role = stage_.BodyRoleId();
  ReaderStage::NameRole(role, name);
  stage_.HideBody();
  const NodePtr node = bookNode;
  node->Complete();
}

void StoryView::OnStoryRoleAddAttribute(const std::vector<std::string>& param) {
  const auto parsed = ParseBranchParams(fmt::format("{}", fmt::join(param, ",")));
  if (!parsed) return;
  const Attribute* attribute = AttributeOf(parsed->attribute);
  attributeObject->SetActive(false);
  attributeObject->SetActive(true);
  attributeText->SetText(fmt::format("{} +{}", attribute ? attribute->name : std::string_view("Bond"), parsed->amount));
  if (attribute) attributeIcon->SetSprite(RTexture::Instance().LoadSprite(attribute->icon));
}

void StoryView::ShowPhoneLetter() {
  if (const Ref<PhoneView> phone = ShowPhone()) phone->ShowNode(bookNode);
}

void StoryView::ShowPhoneVoice() {
  if (const Ref<PhoneView> phone = ShowPhone()) phone->ShowVoice(bookNode);
}

// The phone's dim darkens the controls around it, but every one of them that shows still takes its tap.
Ref<PhoneView> StoryView::ShowPhone() {
  const Ref<PhoneView> phone = UIManager::Instance().ShowWindow<PhoneView>("PhoneView");
  if (!phone) return phone;
  std::vector<Ref<Node>> controls;
  for (const Ref<Button>& button : FindDeep("controls")->GetAllInChildren<Button>()) {
    controls.emplace_back(&button->GetNode());
  }
  phone->LetThrough(std::move(controls));
  return phone;
}

}  // namespace Zorvik::UI
