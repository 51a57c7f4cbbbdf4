#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Prelude.h"
#include "economy/promotions/ActivityItem.h"
#include "engine/scene/Node.h"

namespace Engine {
class Button;
}

namespace Zorvik::UI {

/// The offer that slides in when the player is about to give a level up: the level gift, the open promotion packs, a
/// video worth a diamond, and the diamonds the player has. It lives as long as the window that made it.
class QuitPopSecond final : public Component {
public:
  /// Borrows the HUD's diamond counter, and wobbles `closeTrans` to draw the eye.
  void Init(const Ref<Node>& closeTrans);
  void PlayEnterAnim(float duration, std::function<void()> onCompleted);
  /// Where flying diamonds land; the zero point when there is no counter.
  Vec3 GetCoinPos() const;
  /// Hides the HUD's diamond counter again, so that its plus opens no shop that the next window would cover.
  void GiveBackCoin();

private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  static bool HasLevelGift();
  void ShowLevelGiftView(bool show);
  void RefreshActivityItems();
  void DestroyActivityItems();
  bool HasAdVideoBtn();
  void ShowAdVideoBtn(bool show);
  /// The row reads: level gift, promotions, video.
  void SortItemOrder();
  void OnSDKAdReward(const std::string& page);
  void OnPayCallBack(const std::string& productId);
  void OnShowShopView(bool show);

  Ref<Button> adBtn_;
  Ref<Node> rewardIcon_;
  Ref<Node> levelGiftBtn_;
  Ref<Node> levelGiftWidget_;
  Ref<Node> activityItemTemplateTrans_;
  Ref<Node> horzontalGroup_;
  std::vector<std::unique_ptr<ActivityItem>> mActivityItemLst_;
  Ref<Node> coinTrans_;
  Scope events_;
};

}  // namespace Zorvik::UI
