#pragma once

#include "core/config/LookRecords.h"
#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Zorvik {

/// A row of the wardrobe's cart: the look's icon and price, and a button that takes the entry back.
class ShoppingCarInfo final : public Object {
public:
  ShoppingCarInfo(const Ref<Node>& rowTemplate, const Ref<Node>& parent, const AppearanceInfoData& ad);
  ~ShoppingCarInfo() override;

  void RefreshData(const AppearanceInfoData& ad);
  void ClearAsset();
  /// Kept for its position, hidden until that position enters the cart again.
  void DisableItem();
  void OnItemManualRemoveFromShoppingCar();
  void OnCLose();

  bool IsShown() const;

  Ref<Node> rowRoot;
  int id = 0;
  AppearanceInfoData appearanceInfoData;

private:
  Ref<Image> shoppingCarItemIcon;
  Ref<Text> shoppingCarItemInfoTxt, shoppingCarItemPriceTxt;
  Ref<Button> shoppingCarRemoveBtn;
};

}  // namespace Zorvik
