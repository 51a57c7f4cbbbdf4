#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/config/BookRecords.h"
#include "core/config/ShopRecords.h"
#include "economy/promotions/ActivityItem.h"
#include "engine/base/Math.h"
#include "engine/routine/Routine.h"
#include "ui/hall/HallColumn.h"
#include "ui/hall/HallModelShow.h"
#include "ui/hall/HiddenSwitch.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Zorvik::UI {

class ScrollPageComponent;

/// The hub: the next puzzle, the current book, the books on offer, and the ways to every feature around them.
class HallView final : public BaseWindow {
public:
  static constexpr int kTabCount = 4;

  /// Moves the tab marks; with `isSetPage` the pages jump there too.
  void SetTabIndex(int tabIndex, bool isSetPage);
  int SelectTabIndex() const { return selectTabIndex_; }
  /// Presses that card of the recommended list; an index without a card is ignored.
  void OpenRecommendBook(int index);
  /// Where a flying reward of that item lands: its counter, or else the play button.
  Vec3 GetItemPosByItemId(int itemId) const;
  /// A tester's command.
  static void GMBtnOnClick(std::string_view gameStr);

  void OnWndMsg(UIMsgType msgType, const UIMsgParams& paramLst) override;
  /// Opens the hall's promotions afresh: their icons, and one after another the pop-ups not yet shown in this run.
  /// `onComplete` follows the last pop-up; `onClosePopPds` follows each, or stands for them when there is none.
  void InitActivityView(std::function<void()> onComplete = {}, std::function<void()> onClosePopPds = {});

  /// The sign-in or a promotion pop-up of this showing is still to open, or open.
  bool HasPopUpsToCome() const { return isShowSignInWindow || popRoutine_.IsRunning(); }

  /// A sign-in window that the hall opened is still open; the pop-ups wait for it.
  bool isShowSignInWindow = false;

private:
  void Init() override;
  void OnShow() override;
  void OnClose() override;

  void ShowChapter();
  void ShowPrice(bool isShown);
  void BuildBookLists();
  void BuildTabs();
  void PressTab(int index);
  void MarkTab(int index, bool isSelected) const;
  void BindButtons();
  void BindDebugTools();
  void ShowDebugTools(bool isShown);
  void ListenToWallet();
  void ShowLives(int count);
  void ShowCounts();
  void ContinueBook();
  void OnSDKAdReward(const std::string& page);
  void OnPayCallBack(const std::string& productId);
  void UpdateAdBtn();
  static bool HasVideoGift();
  void ShowSignIn(std::function<void()> onClose);
  void OnStartNewDay();
  Routine OpenPromotionPop(std::function<void()> onComplete, std::function<void()> onClosePopPds);
  void DestroyActivityItems();
  void RemoveActivityItemsOf(const std::string& productId);
  void ShowLevelGift();

  Ref<ScrollPageComponent> scrollPageComponent_;
  Ref<Text> diamondText_;
  Ref<Text> ticketText_;
  Ref<Text> hpText_;
  Ref<Text> timeTxt_;
  std::vector<Ref<Node>> tabItems_;
  std::vector<Ref<Node>> recommendBookItems_;
  std::vector<Ref<Node>> allBookItems_;
  HallColumn column_;
  HiddenSwitch gmSwitch_;
  Timer gmClickTimer_;
  HallModelShow modelShow_;
  RoutineHandle modelShowRoutine_;
  Ref<Button> arrow_;
  Ref<Node> levelGiftWidget_;
  std::vector<std::unique_ptr<ActivityItem>> activityItems_;
  std::vector<PromotionData> popPds_;
  std::size_t curShowIndex_ = 0;
  RoutineHandle popRoutine_;
  int selectTabIndex_ = 0;
  int lastDiamondNum_ = 0;
  int lastHeartNum_ = 0;
  /// The current chapter as the hall found it, for the continue button.
  ChapterData currentChapterData_;
  bool isLock_ = true;
  bool isClickGoBtn_ = false;
  bool isClickedGarderobeBtn_ = false;
};

}  // namespace Zorvik::UI
