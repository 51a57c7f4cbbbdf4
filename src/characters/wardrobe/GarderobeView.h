#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/config/LookRecords.h"
#include "core/config/RoleRecords.h"
#include "engine/routine/Routine.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class Animator;
class Button;
class Canvas;
class Graphic;
class RawImage;
class Text;
class Texture;
}  // namespace Engine

namespace Zorvik {

class RoleObject;
class ShowItemInfo;
class ShoppingCarInfo;

/// The wardrobe: the dressed role's model, one position's look cards at a time, the cart of unpaid looks with their
/// total, the diamonds and the next puzzle. Choosing a card dresses the model at once; saving and paying go through
/// the `GarderobeManager`. The first and second visits run a short guide over it.
class GarderobeView final : public UI::BaseWindow {
public:
  GarderobeView();
  ~GarderobeView() override;

  void InitRole(int roleId);
  RoleObject* SetRole(int roleId);
  void PlayViewAnim(std::string_view state);
  void showAppearanceScrollItem(int ap);
  void OnItemChoose(const AppearanceInfoData& aid);
  void RefreshShoppingCar(int pos);
  void OnShoppingCarBtnClick();
  void OnShoppingCarSaveBtnClick();
  void OnShoppingCarBuyBtnClick();
  void OnItemBought(const AppearanceInfoData& aid);
  void ChangeBackground(int id);
  void OnColliderRole(const std::string& partName);
  void OnDiamondChange(int value);
  void OnGotoEliminate(int level);
  void OnCloseWindowBtnClick();

  /// The guide: measures a line for the dialogue box, and types it.
  void UpdateTextHeight(const std::string& str);
  Routine PlayDialog(std::string str, Ref<Text> target);
  Routine ShowAppearanceGuide(std::function<void()> onComplete);

  const OrderedMap<int, std::unique_ptr<ShowItemInfo>>& Cards() const { return allAppearances; }
  const OrderedMap<int, std::unique_ptr<ShoppingCarInfo>>& CartRows() const { return allShoppingCarInfos; }
  bool IsEmotionLocked() const { return isEmotionAnimationLock; }
  bool IsTouchLocked() const { return isTouchLocked; }
  bool IsTyping() const { return isShowDialog; }

private:
  void Init() override;
  void OnClose() override;
  /// The touch effect.
  void Update() override;

  void FindWidgets();
  void BindButtons();
  void OpenTab(int ap, const Ref<Node>& highlight);
  void OnViewInited();
  Routine AutoLocateScrollPos(std::function<void()> OnComplete);
  void LocateChosenCard(int ap);
  void RefreshSaveButtons();
  void ShowCartCount(int count);
  /// The cart's dropdown as tall as its rows, up to the height it is drawn at.
  void FitCartToRows();
  void ReplayChangeEffects();
  /// The look the model wears becomes the saved one.
  void KeepWornLook();
  void RaiseViewClose();
  void ShowSaveGroup(bool shown);
  void ShowBuyGroup(bool shown);
  int AppearanceIdOf(ApprearancePos pos, int type) const;
  void SmoothPlayLater(std::string_view animation, float seconds);

  // The guide.
  void StartFirstGuide();
  void StartSecondGuide();
  void ShowLine(int index);
  void OnDialogBtnClick();
  void EndFirstLine();
  void SetTouchLock(bool locked);
  int ModelOrder() const;
  void SetModelOrder(int order);

  Ref<RawImage> modeImage, bgImage;
  Ref<Node> changedEffect, topArea, showBtnsArea, showSkinBtnBg, showHairBtnBg, showClothBtnBg, showAppearanceArea,
      showAppearanceScrollContent, showItemsInfo, LeftCenterArea, shoppingCarScroll, shoppingCarScrollContent,
      shoppingCarItemInfo, rightDownArea, CenterDownArea, chooseClothAnima, dialogueObj, bodyRectTf, roleMask,
      appearanceMask, gameBtnMask, roleCollider, saveGroup, buyGroup;
  Ref<Text> diamondTxt, shoppingCarCountTxt, currentLevelText, shoppingCarCostTxt, testText, talkText;
  Ref<Button> closeWindowBtn, addDiamondBtn, showSkinBtn, showHairBtn, showClothBtn, showBackgroudBtn, showRoleModelBtn,
      locateRoleModelBtn, shoppingCarBtn, gameBtn, saveBtn, buyAndSaveBtn, dialogBtn;
  Ref<Animator> anim;
  Ref<Canvas> modeCanvas, roleMaskCanvas, appearanceMaskCanvas;

  bool isModelShowing = true;
  OrderedMap<int, std::unique_ptr<ShowItemInfo>> allAppearances;
  OrderedMap<int, std::unique_ptr<ShoppingCarInfo>> allShoppingCarInfos;
  std::shared_ptr<Texture> bgTexture;
  Ref<Node> ClickEffect;
  int lastDiamondNum = 0;
  OrderedMap<RoleExpressType, std::string> expressAnimationDic;
  bool isEmotionAnimationLock = false;
  bool isTouchLocked = false;
  float shoppingCarMaxHeight = 0;

  std::vector<std::string> firstGuideStrs, secondGuideStrs, curDislogStrs;
  int origRoleImgSort = 0;
  int dialogIndex = 0;
  float curDialogueTime = 0;
  int curCharIndex = 0;
  Vec2 cacheVec2{0};
  bool isShowDialog = false;
};

}  // namespace Zorvik
