/*
 * Runs the main hall window, from which the player reaches books, levels, shop, tasks and
 * wardrobe. Init finds the nodes, builds banners, book lists and tabs and binds the buttons.
 * OnShow then refreshes the level, counts and gifts and starts the chain of pop-ups, and OnClose
 * lets go of what was made and saves that the first visit is over. The chosen tab lives in
 * selectTabIndex_, and MarkTab lights its node in tabItems_. BuildTabs fills that list, so Init
 * has to come before any change of tab.
 */
#include "ui/hall/HallView.h"

#include "bridge/SDKBridge.h"
#include "bridge/ads/AdPage.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "characters/wardrobe/EnterType.h"
#include "core/app/GameDriver.h"
#include "core/audio/Sounds.h"
#include "core/resource/RTemplate.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "core/util/GameUtils.h"
#include "core/util/GlobalFunction.h"
#include "core/util/Util.h"
#include "economy/dots/RedSpotManager.h"
#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"
#include "economy/sign/SignManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/GoEliminateOriginType.h"
#include "match3/props/effects/EffectManager.h"
#include "progress/tasks/DailyTaskManager.h"
#include "ui/hall/BannerPanel.h"
#include "ui/widgets/ScrollPageComponent.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<HallView> kRegistration("HallView");

constexpr float kPagesSetUpSeconds = 0.01f;
constexpr float kSwitchResetSeconds = 1.5f;
constexpr Color kTabTextOff{180 / 255.f, 174 / 255.f, 178 / 255.f, 1};
constexpr Color kTabTextOn{245 / 255.f, 79 / 255.f, 159 / 255.f, 1};
// Places count from 0, so these are the nodes tabBtn3 and tabBtn4.
constexpr int kWardrobeTab = 2;
constexpr int kProfileTab = 3;
constexpr std::string_view kHallMusic = "music_lobby_0";
constexpr std::string_view kPlayButtonEffect = "effect_button_1";

int HallShowLevel() {
  return EliminateManager::Instance().GetHallShowLevel();
}

}  // namespace

// Clears the old mark before setting the new one, so choosing the same tab again leaves it lit. An
// index out of range is clamped, -1 to the first tab. Pass isSetPage as false when the pages have
// already moved.
void HallView::SetTabIndex(int tabIndex, bool isSetPage) {
  tabIndex = std::clamp(tabIndex, 0, kTabCount - 1);
  MarkTab(selectTabIndex_, false);
  MarkTab(tabIndex, true);
  selectTabIndex_ = tabIndex;
  if (isSetPage) scrollPageComponent_->SetCurrentPage(tabIndex);
}

// Finds the spot on the hall that stands for an item; one without an icon of its own gets the play
// button. The named nodes must exist, since the result of FindDeep is dereferenced.
Vec3 HallView::GetItemPosByItemId(int itemId) const {
  const auto positionOf = [this](std::string_view name) { return Util::GetUIItemPosition(*FindDeep(name)); };
  switch (Item{itemId}) {
    case Item::HP_15_MIN: return positionOf("hpIconTrans");
    case Item::Ticket: return positionOf("ticketIconTrans");
    case Item::Diamond: return positionOf("diamondIconTrans");
    default: return positionOf("gameBtn");
  }
}

void HallView::GMBtnOnClick(std::string_view gameStr) {
  GameUtils::HandleGmCommond(gameStr);
}

void HallView::OnWndMsg(UIMsgType msgType, const UIMsgParams& paramLst) {
  if (msgType == UIMsgType::HallView_OpenRecommendBook) OpenRecommendBook(paramLst.At<int>(0));
}

void HallView::Init() {
  column_.Add(FindDeep("taskTrans"));
  const Ref<Node> levelGiftBtn = FindDeep("levelGiftBtn");
  // The order of adding decides what stays in sight when folded. With the level gift, the video
  // gift that BindButtons adds last is third and folds away; without it, the video gift is second
  // and stays.
  if (EliminateManager::Instance().MaxLevel() > 1) column_.Add(levelGiftBtn);
  scrollPageComponent_ = FindDeep<ScrollPageComponent>("parentScroll");
  diamondText_ = FindDeep<Text>("diamondText");
  ticketText_ = FindDeep<Text>("ticketText");
  hpText_ = FindDeep<Text>("hpText");
  timeTxt_ = FindDeep<Text>("timeTxt");
  lastDiamondNum_ = ItemManager::Instance().GetItemCount(Item::Diamond);

  ShowChapter();
  if (const Ref<Node> banners =
          RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "BannerPanel", FindDeep("bannnerTf"))) {
    const Ref<BannerPanel> panel = banners->Get<BannerPanel>();
    panel->Init(FindDeep("discoverScroll"), true);
    // The note stands in for an empty carousel, also when the list has rows but none could be
    // built.
    FindDeep("emptyNote")->SetActive(panel->BannerCount() == 0);
  }
  BuildBookLists();
  BuildTabs();
  EffectManager::Instance().Play2DEffect(kPlayButtonEffect, FindDeep("gameBtn"), UILayer::HUD, 0, 1);
  ListenToWallet();
  FindDeep("viewMask")->SetActive(false);
  RedSpotManager::Instance()
      .Get(RedSpotKey::HallView_TaskBtn)
      .ShowWhileCounting(FindDeep("Trans_TaskBtnRedspotNode"), UILayer::HUD);
  BindButtons();
  BindDebugTools();

  HeartManager::Instance().OpenOrCloseTimer(true);
  EliminateManager::Instance().Try2AddPropUnlockPresent();
  DailyTaskManager::Instance().StartOrCloseRefreshTaskTimer(true);
}

// A fresh widget on every show, so that its bar fills from where the player last saw it.
void HallView::ShowLevelGift() {
  const Ref<Node> button = FindDeep("levelGiftBtn");
  const bool isShown = EliminateManager::Instance().MaxLevel() > 1;
  button->SetActive(isShown);
  // The last widget goes first, or each show would add one more under the button.
  if (levelGiftWidget_) levelGiftWidget_->Destroy();
  levelGiftWidget_ = isShown ? RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "LevelGiftWidget",
                                                                 button->FindDeep("levelGiftTrans"))
                             : Ref<Node>{};
}

void HallView::OnShow() {
  PlayMusic(kHallMusic);
  Log::Warning("screen width {}, device level {}", Screen::kWidth, GameDriver::Instance().deviceLevel);
  ShowCounts();

  EliminateManager::Instance().SetPrepare2Level(HallShowLevel());
  // The button names the level that it starts, which the files may hold below the one reached.
  const int level = EliminateManager::Instance().Prepare2Level();
  FindDeep<Text>("currentLevelText")->SetText(level);
  FindDeep<Text>("totalLevelText")->SetText(fmt::format("{}/1000", level));
  Bus::Publish(ConstDefine::Event_ComeBackToHallView, this);

  ShowDebugTools(GameDriver::Instance().DebugMode);
  // The pages measure themselves once the layout has settled.
  AddTimer(kPagesSetUpSeconds, [this] {
    scrollPageComponent_->Init();
    // The pages have already moved when this runs, so SetTabIndex is told not to set the page
    // again.
    scrollPageComponent_->onScrollEnd.Set(*this, [this](int page) { SetTabIndex(page, false); });
  });
  UpdateAdBtn();
  ShowLevelGift();
  FindDeep("taskTrans")->SetActive(DailyTaskManager::Instance().IsOpen());

  // A new player's first visit is left to the book and the puzzle: neither the promotions nor the day's tasks come
  // before the hall has closed once. Later, the tasks are drawn when a pop-up of the hall has closed, or at once when
  // it has none to show.
  auto promotions = [hall = Ref<HallView>(this)] {
    // The hall may be gone by the time this runs, so the Ref is tested before use.
    if (!hall || CommonData().isFirstToHall) return;
    hall->InitActivityView({}, [] { DailyTaskManager::Instance().OpenRefreshTask(true); });
  };
  // When the player can sign in, the promotions are handed to ShowSignIn instead of starting here,
  // so that they do not open on top of it.
  if (SignManager::Instance().IsCanSignIn()) {
    ShowSignIn(std::move(promotions));
  } else {
    promotions();
  }
}

void HallView::OnClose() {
  BaseWindow::OnClose();
  RedSpotManager::Instance().Get(RedSpotKey::HallView_TaskBtn).Dispose();
  recommendBookItems_.clear();
  allBookItems_.clear();
  DestroyActivityItems();
  // The models hang under this window's node, so they go back to the registry before it goes.
  modelShow_.Clear();
  // Set before the save, so that the next visit gets promotions and tasks even after a restart.
  CommonData().isFirstToHall = false;
  SaveCommonData();
}

void HallView::BuildTabs() {
  for (int i = 0; i < kTabCount; ++i) {
    const Ref<Node> tab = Find(fmt::format("bottom/tabBtn{}", i + 1));
    tab->Get<Button>()->OnClick(*this, [this, i] { PressTab(i); });
    // The node must be in tabItems_ before MarkTab looks it up.
    tabItems_.push_back(tab);
    MarkTab(i, i == selectTabIndex_);
  }
}

// Tabs with a page of their own scroll to it. The wardrobe leaves the hall and the profile only
// shows a tip, so neither changes selectTabIndex_.
void HallView::PressTab(int index) {
  if (index == kWardrobeTab) {
    // The exchange returns the old value, so the first press gets false and goes on, and further
    // presses are ignored while the flag stands.
    if (std::exchange(isClickedGarderobeBtn_, true)) return;
    PlayClick();
    MarkTab(selectTabIndex_, false);
    MarkTab(kWardrobeTab, true);
    AdjustDotManager::Instance().TrackEvent(AdjustDotType::func_home_cloth_click);
    return GameDriver::Instance().GotoGarderobe(EnterType::HALL);
  }
  if (index == kProfileTab) {
    AdjustDotManager::Instance().TrackEvent(AdjustDotType::func_home_profile_click);
    return GlobalFunction::ShowTip("Coming Soon!");
  }
  MarkTab(selectTabIndex_, false);
  MarkTab(index, true);
  selectTabIndex_ = index;
  scrollPageComponent_->ScrollToPage(index);
}

// The selected tab has its light on and its label in pink.
void HallView::MarkTab(int index, bool isSelected) const {
  Node& tab = *tabItems_.at(index);
  tab.Find("selectImg")->SetActive(isSelected);
  tab.Find<Text>("text")->SetColor(isSelected ? kTabTextOn : kTabTextOff);
}

void HallView::BindButtons() {
  BindButton("gameBtn", [this] {
    // Read at the press, not when bound, so it tells which tab the player starts from: 0 is
    // discover, any other home.
    const auto origin =
        selectTabIndex_ == 0 ? GoEliminateOriginType::HallView_discover : GoEliminateOriginType::HallView_home;
    GameDriver::Instance().GotoGame(origin, false);
  });
  BindSilentButton("goBtn", [this] { ContinueBook(); });
  BindButton("hpBtn", [] { UIManager::Instance().ShowWindow("UIHeart"); });
  BindButton("setBtn", [] { UIManager::Instance().ShowWindow("SettingView", UILayer::Popup); });
  BindButton("diamondAddBtn", [] { UIManager::Instance().ShowWindow("ShopView"); });
  BindButton("ticketAddBtn", [] { UIManager::Instance().ShowWindow("TicketTipView"); });
  // The column keeps the task entry in sight even before the tasks open; there is nothing to show until they do.
  BindButton("taskBtn", [] {
    if (DailyTaskManager::Instance().IsOpen()) UIManager::Instance().ShowWindow("TaskView");
  });
  BindSilentButton("adBtn", [this] {
    SDKBridge::Instance().ShowVideoAD(AdPage::kHomepageBox);
    AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_home_gift_click);
  });
  const Ref<Button> arrow = BindSilentButton("rightOpenArrowBtn", [this] {
    column_.Toggle();
    // A negative height scale turns the arrow upside down while the column is open. arrow_ is set
    // after this binding, but is read only at a press.
    arrow_->GetNode().SetLocalScale(Vec3(1, column_.IsOpen() ? -1 : 1, 1));
    column_.Apply(HasVideoGift());
  });
  column_.SetVideoEntry(FindDeep("adItem"), FindDeep("rewardIcon"));
  column_.Add(FindDeep("adItem"));
  arrow_ = arrow;
}

void HallView::BindDebugTools() {
  BindButton("gmShowBtn", [this] {
    // Each press restarts the wait. Presses at 0 and 1 second put the reset at 2.5 seconds; the
    // first timer, if left, would reset the switch at 1.5.
    RemoveTimer(gmClickTimer_);
    const bool isLeftHalf = Input::PointerPosition().x < Screen::kWidth / 2.f;
    if (!gmSwitch_.Press(isLeftHalf)) {
      gmClickTimer_ = AddTimer(kSwitchResetSeconds, [this] { gmSwitch_.Reset(); });
      return;
    }
    // Kept on GameDriver, so that OnShow brings the tools back next time.
    GameDriver::Instance().DebugMode = true;
    ShowDebugTools(true);
  });
  BindButton("clearBtn", [] { DataManager::Instance().ClearData(true); });
  BindButton("showModelBtn", [this] {
    // One routine at a time, since two would fill the same row of models.
    if (!modelShowRoutine_.IsRunning())
      modelShowRoutine_ = StartRoutine(*this, modelShow_.ShowAll(Ref<Node>(GetNode())));
  });
  const Ref<Node> gmInput = FindDeep("GMBtn")->Find("InputField");
  gmInput->SetActive(false);
  gmInput->Get<InputField>()->editEnded.Set(*this, [](const std::string& text) { GMBtnOnClick(text); });
  BindButton("GMBtn", [gmInput] { gmInput->SetActive(!gmInput->IsActive()); });
  // Hidden at first; OnShow then decides by DebugMode.
  ShowDebugTools(false);
}

// Only testers see them; the command field has this one listener.
void HallView::ShowDebugTools(bool isShown) {
  FindDeep("clearBtn")->SetActive(isShown);
  FindDeep("showModelBtn")->SetActive(isShown);
  FindDeep("GMBtn")->SetActive(isShown);
}

}  // namespace Zorvik::UI
