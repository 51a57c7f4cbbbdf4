#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Zorvik::Match3Core {
enum class FailReason : int;
}

namespace Zorvik::UI {

class BaseLoseItem;
class QuitPopSecond;
class UIAddStepTargetItem;

/// The offer of more moves when a level runs out of them. Closing it once shows what giving up loses; closing it
/// again gives the level up.
class UIAddStep final : public BaseWindow {
public:
  /// Diamonds for five more moves after `buyCount` earlier purchases in this level.
  static int GetAddStepPrice(int buyCount, bool isGuid);
  /// The pieces that come with a purchase, by the kinds the board places: 0 a line piece, 2 a colour bomb.
  static OrderedMap<int, int> GetPropAward(int buyCount);

  Ref<UI::QuitPopSecond> QuitPopSecond() const { return quitPopSecond_; }
  void OnWndMsg(UIMsgType msgType, const UIMsgParams& paramLst) override;

private:
  void Init() override;
  void OnShow() override;
  void OnClose() override;

  void Refresh(FailReason reason);
  void ShowAddStepImg(int buyCount);
  void ShowLv1Wnd();
  void ShowLv2Wnd();
  void FirstPressCloseBtn();
  /// Marks the free first offer used, once the player has answered it.
  void SpendFreeOffer() const;
  void SecondPressCloseBtn();
  void OnClickContinue1Btn();
  void OnClickContinue2Btn();
  void OnClickWatchAdBtn();
  void AddStep(int addNum);
  static void AddPropToBoard();
  static int BuyCount();

  Ref<Button> closeBtn_;
  Ref<Node> planA_;
  Ref<Node> planB_;
  Ref<Text> titleTxt_;
  Ref<Text> continue1PriceTxt_;
  Ref<Text> continue2PriceTxt_;
  Ref<Node> continue1Btn_;
  Ref<Node> continue2Go_;
  Ref<Node> guideFreeNodeObj_;
  Ref<Node> quitPopSecondNodeTrans_;
  std::vector<Ref<Node>> addImgLst_;
  std::vector<Ref<UIAddStepTargetItem>> planAItemList_;
  std::vector<Ref<BaseLoseItem>> loseItemList_;
  Ref<UI::QuitPopSecond> quitPopSecond_;
  bool isGuid_ = false;
};

}  // namespace Zorvik::UI
