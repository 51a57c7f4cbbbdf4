/*
 * Offers a finished book for rereading from chapter 1. Init finds the nodes and binds the buttons,
 * OnShow fills in the ticket count and the banner strip, and Restart rewinds the book and hands
 * over to StoryManager or GameDriver to enter it. Restart turns input off and OnClose turns it on
 * again, so the two belong together.
 */
#include "story/flow/RestartChapterView.h"

#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "core/ConstDefine.h"
#include "core/app/GameDriver.h"
#include "core/resource/RTemplate.h"
#include "core/util/Util.h"
#include "economy/items/ItemManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/text/Text.h"
#include "story/flow/ChapterFlow.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "ui/hall/BannerPanel.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<RestartChapterView> kRegistration("RestartChapterView");

constexpr int kHallTab = 1;
constexpr int kFirstChapter = 1;
constexpr int kFirstParagraph = 10;
constexpr int kFirstNode = 10;
constexpr float kBannerScale = 0.9f;

}  // namespace

void RestartChapterView::Init() {
  UiType = UIType::PopUp();
  // The name stays on the book until Restart clears it; while it stands, StoryBook::RestoreView
  // opens this window again when a node plays.
  if (StoryModel::StoryBook* book = StoryModel::StoryManager::Instance().currentSelectBook) {
    book->currentViewName = StoryModel::kRestartChapterViewName;
  }
  ticketText = FindDeep<Text>("ticketText");
  pauseBtn = FindDeep("pauseBtn");
  bannerTrans = FindDeep("bannerTrans");
  hideSlideController = FindDeep<Animator>("slide");
  AddEvent(ConstDefine::Event_TicketChange, [this](int value) { OnTicketChange(value); });
  BindButton("catalogueBtn", [] { UIManager::Instance().ShowWindow("CatalogueView", UILayer::Popup); });
  BindButton("homeBtn", [] { GameDriver::Instance().GoBackToHallScene(kHallTab); });
  BindButton("ticketBtn", [] { UIManager::Instance().ShowWindow("TicketTipView"); });
  BindButton("settingBtn", [this] {
    // This is the timer that OnHideObjectClick hands to ShowPictureAWhile, so it is stopped before
    // the settings open.
    timer.Remove();
    UIManager::Instance().ShowWindow("StorySettingView");
  });
  BindButton("pauseBtn", [this] { OnHideObjectClick(); });
  BindButton("continueBtn", [this] { Restart(); });
}

void RestartChapterView::OnShow() {
  OnTicketChange(0);
  InitBanner();
}

void RestartChapterView::InitBanner() {
  // A child already there means an earlier show built the strip, so showing the window again adds
  // no second one.
  if (bannerTrans->ChildCount() > 0) return;
  const Ref<Node> strip = RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "BannerPanel", bannerTrans);
  if (!strip) return;
  strip->SetLocalScale(kBannerScale);
  strip->Get<BannerPanel>()->Init(bannerTrans, false);
}

// The argument goes unused because the count is read afresh from ItemManager, which is why OnShow
// can pass 0.
void RestartChapterView::OnTicketChange(int /*value*/) {
  ticketText->SetText(ItemManager::Instance().GetItemCount(Item::Ticket));
}

// Input stays off until the loading window closes this one on its way into the book.
void RestartChapterView::Restart() {
  StoryModel::StoryManager& stories = StoryModel::StoryManager::Instance();
  StoryModel::StoryBook* book = stories.currentSelectBook;
  if (!book) return;
  Util::SetEnabledEventSystem(false);
  // Cleared before any node plays, or RestoreView would bring this window up again over the first
  // node.
  book->currentViewName.clear();
  // The book starts again in the main role's own clothes.
  if (const Ref<RoleObject> main = RoleManager::Instance().GetMainRole()) main->CloseTempCloth();
  if (book->currentChapter != kFirstChapter) {
    return stories.StartNewChapter(kFirstChapter, kFirstParagraph, kFirstNode);
  }
  // A book that ends in its first chapter reads that chapter again from its start.
  book->ResetNewChapter(kFirstChapter);
  GameDriver::Instance().GotoBook(book->Id(), kFirstChapter, kFirstParagraph, kFirstNode);
}

void RestartChapterView::OnHideObjectClick() {
  StoryFlow::ShowPictureAWhile(*this, hideSlideController, pauseBtn, timer);
}

void RestartChapterView::OnClose() {
  BaseWindow::OnClose();
  Util::SetEnabledEventSystem(true);
}

}  // namespace Zorvik::UI
