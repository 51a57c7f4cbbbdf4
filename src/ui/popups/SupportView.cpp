/*
 * Lists the questions of one tab and swaps the list for an answer when a row is pressed. `Init`
 * collects the nodes and tabs, `OnShow` brings marks and list in line with the current tab, and
 * `SelectTab` changes it. List and answer take turns: wherever one is switched on, the other is
 * switched off.
 */
#include "ui/popups/SupportView.h"

#include "core/config/ConfigManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Text.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<SupportView> kRegistration("SupportView");

constexpr int kTabCount = 5;

}  // namespace

void SupportView::Init() {
  UiType = UIType::PopUp();
  scrollContent_ = FindDeep("scrollContent");
  scrollItemTemplate_ = FindDeep("scrollItemTemplate");
  scrollItemTemplate_->SetActive(false);
  answerObj_ = FindDeep("answerObj");
  scrollRectObj_ = FindDeep("scrollRectObj");
  answerText_ = FindDeep<Text>("answerText");
  BindSilentButton("closeBtn", [this] { Close(); });
  BindSilentButton("arrowBtn", [this] {
    scrollRectObj_->SetActive(true);
    answerObj_->SetActive(false);
  });
  for (int i = 0; i < kTabCount; ++i) {
    // The nodes are numbered from 1 and the indices from 0, so index 0 is "tabItem1".
    const Ref<Node> tab = Find(fmt::format("content/top/tabItem{}", i + 1));
    tab->Get<Button>()->OnClick(*this, [this, i] { SelectTab(i); });
    tabItems_.push_back(tab);
  }
}

void SupportView::OnShow() {
  for (int i = 0; i < kTabCount; ++i) MarkTab(i, i == currentSelectTabIndex_);
  answerObj_->SetActive(false);
  scrollRectObj_->SetActive(true);
  RefreshList();
}

void SupportView::SelectTab(int index) {
  // The old mark goes before the new one is set, so pressing the tab that is already selected
  // leaves it marked.
  MarkTab(currentSelectTabIndex_, false);
  MarkTab(index, true);
  currentSelectTabIndex_ = index;
  RefreshList();
}

void SupportView::MarkTab(int index, bool isSelected) const {
  tabItems_[index]->Find("select")->SetActive(isSelected);
  tabItems_[index]->Find("text")->SetActive(!isSelected);
}

// Rows are made once and kept for the other tabs; a row answers the question it shows now.
void SupportView::RefreshList() {
  for (const Ref<Node>& row : scrollItems_) row->SetActive(false);
  scrollContent_->Rect().SetAnchoredPosition(Vec2(0));
  // Genres count from 1: the first tab, index 0, asks for genre 1.
  const auto questions = ConfigManager::Instance().GetSupportDataByGenere(currentSelectTabIndex_ + 1);
  for (std::size_t i = 0; i < questions.size(); ++i) {
    // With three rows and five questions, two more rows are cloned; with five rows and three
    // questions, the last two stay hidden.
    if (i == scrollItems_.size()) scrollItems_.push_back(scrollItemTemplate_->Clone(scrollContent_));
    const Ref<Node>& row = scrollItems_[i];
    row->SetActive(true);
    row->Find<Text>("text")->SetText(questions[i].question);
    // The answer is copied into the handler, since `questions` is gone when the row is pressed.
    row->Get<Button>()->clicked.Set(*this, [this, answer = questions[i].answer] { ShowAnswer(answer); });
  }
}

void SupportView::ShowAnswer(const std::string& answer) const {
  answerText_->SetText(answer);
  answerObj_->SetActive(true);
  scrollRectObj_->SetActive(false);
}

}  // namespace Zorvik::UI
