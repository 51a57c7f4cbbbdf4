#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/timer/Timer.h"
#include "economy/items/Item.h"
#include "engine/base/OrderedMap.h"
#include "engine/routine/Routine.h"
#include "match3/rules/goals/GoalType.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class Button;
class RawImage;
class SkeletonGraphic;
class CanvasGroup;
class Image;
class InputField;
class Text;
}  // namespace Engine

namespace Zorvik {
class RoleObject;
enum class RoleTalkType : int;
}  // namespace Zorvik

namespace Zorvik::UI {

class UIPropItem;
class UITargetItem;

/// The level's display over the board: moves, goals, boosters, diamonds, the settings drawer and the skip of the
/// bonus phase. The rest of the level drives it through window messages and the calls below.
class UILevelPanel final : public BaseWindow {
public:
  // Goals. The goal manager makes them at level start; flights arrive at their icons.
  void CreateTargetItem(GoalType type, int count);
  void Collect(GoalType type);
  void AddCount(GoalType type);
  /// The centre of the goal's icon; the zero point for a goal that has no item.
  Vec3 GetTargetPosition(GoalType type) const;
  /// What the goal's item shows; a goal without an item shows nothing to disagree with, so its count is given back.
  int ShownCount(GoalType type) const;

  // The bonus phase.
  void CanSkip();
  void HideSkip();
  /// Where the bonus pieces start from.
  Ref<Node> StepText() const;

  /// Opens the drawer when it is closed, and closes it when it is open.
  void OpenSetting();
  void Try2CloseSetting();
  bool IsSettingOpen() const;

  // Boosters.
  void SelectHammer() { SelectProp(Item::Hammer); }
  void SelectCross() { SelectProp(Item::Cross); }
  void SelectHand() { SelectProp(Item::Glove); }
  void RefreshProps();
  void InactiveMagicProp();
  void PlayMagicClickEffect(Item item, bool isAutoPlay);
  void SetPropState(Item item, bool select);
  /// The level an in-level booster unlocks at; -1 for any other item.
  static int GetPropUnlockDict(Item item);
  const OrderedMap<Item, Ref<UIPropItem>>& PropDict() const { return propDict_; }

  /// The diamond counter, which the quit offer shows while it is open.
  Ref<Node> CoinTrans() const { return coinTrans_; }

  void OnWndMsg(UIMsgType msgType, const UIMsgParams& paramLst) override;

private:
  void Init() override;
  void OnShow() override;
  void OnClose() override;

  void FindWidgets();
  void BindControls();
  void Subscribe();
  void MakeTargetItems();

  void ChangeStep(int leftStep);
  void ShowAddStepAnim(int fromNum, int toNum);
  void AdjustUI(int boardRow, bool hasBottomExit);
  void PlayHideSelfAnim(float duration);
  void PlayShowSelfAnim(float duration);
  void SetMaskActive(bool active);

  void OpenOrCloseSetting(bool open);
  void OnClickMusicBtn();
  void OnClickSoundBtn();
  void Quit();
  void OnShowGameOver(bool show);
  void OnShowShopView(bool show);
  void Skip();
  void RunDebugCommand();
  void SetRoleOrder(int order);

  void OnShowAdGift();
  void ShowAdBtn();
  void OnClickAdGift();
  void OnSDKAdReward(const std::string& page);
  void OnSDKAdClose(const std::string& page);
  void HideAdGift();
  void ShowGiftBoxExitAnimation();

  void CreateRole();
  void DisposeRole();
  void RoleTalking(RoleTalkType talkType, float showDuration, const std::string& content);
  void DoRoleTalking(const std::string& content, std::function<void()> onCompleted);
  /// Pops the bubble open, once a line.
  void OpenBubble(bool& isOpen);
  /// Where the board's moves leave room, or, for the offer's line, over the window's title.
  void PlaceBubble();
  /// Where the board's lowest cells end, in this window; nothing without a board.
  std::optional<float> BoardBottomY() const;
  void CloseBubble();
  /// Puts the line under the open drawer and its dim, or back at its own order.
  void LowerBubble(bool isLowered);
  Routine PlayDialogue(std::string str, std::function<void()> onCompleted);

  void SelectProp(Item item);
  void UseMagicComplete(Item item);
  bool CheckPropEnough(Item item);
  bool IsArmed(Item item) const;
  void Arm(Item item);
  void Disarm(Item item);
  void ShowMagicMask(Item item);
  void HideMagicMask(Item item);
  void DestoryMagicClickEffect(Item item);
  void OnClickUnlockProp(Item item);

  Ref<Node> tragetItemParentTran_;
  Ref<Node> topBGTran_;
  Ref<Node> bottomBGTran_;
  Ref<CanvasGroup> topBGFade_;
  Ref<CanvasGroup> bottomBGFade_;
  Ref<Text> levelText_;
  Ref<Text> stepText_;
  Ref<Button> settingBtn_;
  Ref<Button> maskBtn_;
  Ref<Image> settingMaskImg_;
  Ref<Node> musicOpenObj_;
  Ref<Node> musicOffObj_;
  Ref<Node> soundOpenObj_;
  Ref<Node> soundOffObj_;
  Ref<Node> drawer_;
  Ref<Button> skipBtn_;
  Ref<Node> maskObj_;
  Ref<Node> settingMaskMaskObj_;
  Ref<Node> coinTrans_;
  Ref<Text> coinCountText_;
  Ref<Node> adGiftBtn_;
  Ref<Node> adGiftPanel_;
  Ref<Node> adGiftEnterPos_;
  Ref<Node> adGiftStayPos_;
  /// The video gift's effect, and the skeleton in it; made at the first gift.
  Ref<Node> giftBox_;
  Ref<SkeletonGraphic> adGiftSkeleton_;
  Timer adGiftEnterAnimDelayTimer_;
  bool isCanClickAdGift_ = true;
  Ref<Node> leftBG_;
  Ref<Node> gmObj_;
  Ref<InputField> levelArea_;
  Ref<Node> tapToSkipEffect_;
  Ref<RawImage> renderTexture_;
  Ref<Node> dialogueObj_;
  Ref<Node> talkBody_;
  Ref<Text> talkTextComponent_;
  Ref<Text> testText_;
  std::shared_ptr<RoleObject> role_;
  /// The timers, tweens, typing and subscription of the line being said.
  Scope talk_;
  float bubbleScale_ = 1;
  /// The line's own drawing order, which the open drawer sets aside.
  int bubbleOrder_ = 0;
  /// The line that goes with the out-of-moves offer.
  bool isOfferLine_ = false;

  OrderedMap<Item, Ref<UIPropItem>> propDict_;
  std::deque<Ref<UITargetItem>> alltargetItems_;
  OrderedMap<GoalType, Ref<UITargetItem>> tarItems_;
  std::deque<Ref<Node>> magicClickEffectObjQue_;
  OrderedMap<Item, Ref<Node>> hintGlows_;
  Timer addStepEnd_;
  Color drawerDim_;
  float topBGPosY_ = 0;
  float bottomBGPosY_ = 0;
  bool isOnStepTxtAnim_ = false;
  bool useMagicInGuide_ = false;
};

}  // namespace Zorvik::UI
