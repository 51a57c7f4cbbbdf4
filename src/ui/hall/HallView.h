#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "ui/hall/HallColumn.h"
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

private:
  void Init() override;
  void OnShow() override;
  void OnClose() override;

  void ShowChapter();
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
  Ref<Button> arrow_;
  int selectTabIndex_ = 0;
  int lastDiamondNum_ = 0;
  int lastHeartNum_ = 0;
  bool isClickGoBtn_ = false;
  bool isClickedGarderobeBtn_ = false;
};

}  // namespace Zorvik::UI
