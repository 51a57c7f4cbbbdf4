#pragma once

#include "ui/window/BaseWindow.h"

namespace Engine {
class Graphic;
class Text;
}  // namespace Engine

namespace Zorvik {

/// What the wardrobe asks when it is closed with changes not kept: back to the wardrobe, keep the look (1), buy the
/// cart and keep the look (2), or leave keeping nothing.
class GarderobeExitView final : public UI::BaseWindow {
public:
  static constexpr int kKeepLook = 1;
  static constexpr int kBuyCart = 2;

  /// Right after the window is shown; other types leave it as its template has it.
  void InitView(int type);
  /// Leaves the wardrobe, the way it was first entered.
  void CloseView();

private:
  void Init() override;
  void OnSaveBtnClick();
  void OnBuyAndExitBtnClick();
  /// The panel goes and the dim almost vanishes while the model laughs.
  void HidePanel();
  void FillCart();

  Ref<Graphic> mask;
  Ref<Text> title, content, totalPrice;
  Ref<Node> saveBtn, buyAndExitBtn, bg, shoppingCarScroll, shoppingCarContent, shoppingCarItemInfo;
};

}  // namespace Zorvik
