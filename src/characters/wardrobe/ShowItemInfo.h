#pragma once

#include <string>

#include "core/config/LookRecords.h"
#include "core/timer/Timer.h"
#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Zorvik {

/// A look card of the wardrobe: choosing it dresses the role (or changes the backdrop) and puts the look into the
/// cart or takes it out; its buy button pays for that one look. It follows the wardrobe's events until the wardrobe
/// closes, and then destroys its node.
class ShowItemInfo final : public Object {
public:
  /// Seconds the buy button stays blocked after the card is chosen.
  static constexpr float forbidTime = 0.5f;

  ShowItemInfo(const Ref<Node>& cardTemplate, const Ref<Node>& parent, const AppearanceInfoData& aid,
               std::string rName);
  ~ShowItemInfo() override;

  void RefreshData(const AppearanceInfoData& rad);
  /// Chooses this card when the look is its own, and tells every other card.
  void OnItemClick(const AppearanceInfoData& rad);
  /// Every card hears every choice.
  void OnItemChoose(const AppearanceInfoData& rad);
  void OnItemBuyBegin();
  void OnCLose();

  void SetActive(bool active);
  bool IsChosen() const;
  bool IsBuyBlocked() const { return isForbidBuyItemBtn; }

  Ref<Node> cardRoot;
  std::string roleName;
  int id = 0;
  AppearanceInfoData appearanceInfoData;

private:
  bool IsOwned() const;
  void ShowPrice(bool shown);

  Ref<Image> showItemIcon;
  Ref<Text> showItemNameTxt, showItemDiscountTagTxt, showItemCostTxt, showItemBuyBtnCostTxt;
  Ref<Image> showItemChooseBg;
  Ref<Button> showItemChooseBtn, showItemBuyBtn;
  Ref<Node> showItemPriceTrans, showItemBuyInfoTrans;
  Timer buyItemBtnForbidTimer;
  bool isForbidBuyItemBtn = true;
};

}  // namespace Zorvik
