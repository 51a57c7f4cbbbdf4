#pragma once

#include <string_view>

#include "core/timer/Timer.h"
#include "engine/scene/Component.h"
#include "level/hud/UIPropState.h"

namespace Engine {
class Animator;
class Button;
class Canvas;
class Image;
class Text;
}  // namespace Engine

namespace Zorvik::UI {

/// A booster's button, on the level's HUD and on the start window.
class UIPropItem final : public Component {
public:
  void SetState(UIPropState state);
  /// A price of 0 shows the free mark instead.
  void SetPrice(int price);
  void SetCount(int count);
  void SetInfinite();
  void SetFree();
  /// How the HUD shows an armed booster.
  void SetSelectMask2ByUILevel();
  /// Toggles the bubble that tells when the booster unlocks; it hides itself after a while.
  void OnClickInfo(std::string_view msg);
  void ResetInfoBtn();
  void PlayAnim(int state);
  /// Raises or lowers each of its drawing orders, within the range the HUD uses.
  void AddSortOrder(int addNum);
  void SetImgScale(float scale);

  Ref<Button> SelectBtn() const { return selectBtn_; }
  Ref<Button> AddButton() const { return addButton_; }
  Ref<Button> LockBtn() const { return lockBtn_; }
  bool HasLockHandler = false;

private:
  void Awake() override;
  void OnDestroy() override;

  Ref<Image> bgImg_;
  Ref<Button> selectBtn_;
  Ref<Button> addButton_;
  Ref<Text> propCount_;
  Ref<Text> propPrice_;
  Ref<Node> numRoot_;
  Ref<Node> lock_;
  Ref<Button> lockBtn_;
  Ref<Node> selectMask_;
  Ref<Node> selectMask2_;
  Ref<Node> infoObj_;
  Ref<Text> infoTxt_;
  Ref<Node> freeObj_;
  Ref<Node> infiniteObj_;
  Ref<Node> img_;
  Ref<Canvas> selfC_;
  Ref<Canvas> imgC_;
  Ref<Canvas> addBtnC_;
  Ref<Canvas> numC_;
  Ref<Canvas> freeC_;
  Ref<Canvas> infiniteC_;
  Ref<Animator> animCtrl_;
  Timer infoTimer_;
};

}  // namespace Zorvik::UI
