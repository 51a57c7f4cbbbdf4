#pragma once

#include <string>
#include <vector>

#include "characters/ApprearancePos.h"
#include "core/timer/Timer.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class Animator;
class Button;
class InputField;
class Graphic;
class Text;
}  // namespace Engine

namespace Zorvik {

class RoleItem;

namespace UI {
class ScrollPageComponent;
}

/// A debug window that lines up every look "role_mod" lists for a role, skin, then hair, then clothes, as pages of
/// models; confirming a page makes that look the role's own. "#" and a role id in its text field switches roles.
class ModelShowView final : public UI::BaseWindow {
public:
  void ShowApprearance(int roleId, ApprearancePos position);
  /// Shows or hides the controls that a double press brings back.
  void SetBottomUIState(bool activate);

  bool IsHidden() const { return isHide; }
  bool IsPicked() const { return isPick; }
  int CurrentPage() const { return currentPageIndex; }
  ApprearancePos CurrentPosition() const { return curPosition; }
  const std::vector<Ref<RoleItem>>& ShownModels() const { return curShowModelLst; }

private:
  void Init() override;
  void OnShow() override;
  void OnClose() override;
  /// Polls the debug gestures.
  void Update() override;

  void FindWidgets();
  void BindControls();
  void RefreshPanel();
  void Confirm();
  void AfterConfirm();
  void RunCommand();
  void Rebuild();
  void ToggleBottom();
  void SlideHideable();
  void ShowFlags();
  void ShowChooseEffect();
  Ref<RoleItem> ModelAt(int index) const;
  std::vector<Ref<RoleItem>>& ModelsOf(int roleId);

  Ref<UI::ScrollPageComponent> scrollPageComponent;
  Ref<Node> roleItemContent, flagTemplate, apprearanceObj, appearanceFrame, curPageFlag, dialogueNoRoleObj,
      chooseClothAnimaObj, renderTexture2, roleMaskRectrans, effectChooseObj;
  Ref<Button> pickBtn, apprearanceSureBtn, leftBtn, rightBtn, gmBtn;
  Ref<InputField> gmText;
  Ref<Text> apprearanceText, curChoiceText;
  Ref<Graphic> bgImg;
  Ref<Animator> startLogueController, noRoleStartLogueController, noRoleOptionAnimaController, hideSlideController,
      apprearanceController;

  OrderedMap<int, std::vector<Ref<RoleItem>>> roleMapItems;
  std::vector<Ref<RoleItem>> curShowModelLst;
  std::vector<int> apprearanceArray;
  std::vector<Ref<Node>> flagItemList;
  int curRoleId = 1;
  int currentPageIndex = 0;
  ApprearancePos curPosition = ApprearancePos::Skin;
  float dialogueSeconds = 0;
  bool isPick = false;
  bool isHide = false;
  Timer timer;
  Timer hideTimer;
};

}  // namespace Zorvik
