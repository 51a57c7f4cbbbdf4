#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Engine {
class Button;
}

namespace Zorvik::UI {

/// The offer that slides in when the player is about to give a level up: a video worth a diamond, and the diamonds
/// the player has. It lives as long as the window that made it.
class QuitPopSecond final : public Component {
public:
  /// Borrows the HUD's diamond counter, and wobbles `closeTrans` to draw the eye.
  void Init(const Ref<Node>& closeTrans);
  void PlayEnterAnim(float duration, std::function<void()> onCompleted);
  /// Where flying diamonds land; the zero point when there is no counter.
  Vec3 GetCoinPos() const;

private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  bool HasAdVideoBtn();
  void ShowAdVideoBtn(bool show);
  void OnSDKAdReward(const std::string& page);
  void OnShowShopView(bool show);

  Ref<Button> adBtn_;
  Ref<Node> rewardIcon_;
  Ref<Node> coinTrans_;
  Scope events_;
};

}  // namespace Zorvik::UI
