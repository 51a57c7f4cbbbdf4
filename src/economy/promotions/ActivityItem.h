#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/config/ShopRecords.h"
#include "economy/promotions/PromotionManager.h"
#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Zorvik {

/// A promotion's icon in a column of buttons: its picture and its countdown, or its name for a gift that does not
/// return. A press opens the gift's pop-up.
class ActivityItem {
public:
  ActivityItem(const Ref<Node>& source, const Ref<Node>& parent, const PromotionData& data);

  /// The open gifts that show as icons beside the hall's and the quit panel's buttons, in the manager's order.
  static std::vector<PromotionData> GetHallGifts();

  const PromotionData& Data() const { return data_; }
  const Ref<Node>& Trans() const { return trans_; }
  /// Hides it, until its owner builds the icons again.
  void DisableItem();
  void DestoryItem();

private:
  void OnBtnClick() const;
  void OnTimeChanged(const GiftTimes& times);

  Ref<Node> trans_;
  Ref<Button> clickBtn_;
  Ref<Image> icon_;
  Ref<Text> lifeText_;
  PromotionData data_;
};

}  // namespace Zorvik
