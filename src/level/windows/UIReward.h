#pragma once

#include <functional>
#include <memory>

#include "ui/window/BaseWindow.h"

namespace Engine {
class Button;
class RawImage;
class Text;
}  // namespace Engine

namespace Zorvik {
class RoleObject;
}

namespace Zorvik::UI {

/// The end of a won level. The rewards were granted with the victory; this shows the counters rising to them and
/// leads on to the next level.
class UIReward final : public BaseWindow {
public:
  /// The diamonds that winning `level` brought: a hard level's gift, or the one of an ordinary level.
  static int RewardDiamonds(int level);
  /// Whether the rating is asked for on the way to `nextLevel`.
  static bool AsksForRating(int nextLevel);

  void Continue();
  void Come2Story();

private:
  void Init() override;
  void OnShow() override;
  void OnClose() override;
  void CreateRoleModel();

  void PlayRewardAnim();
  void Fly(const Ref<Node>& from, const Ref<Node>& to, float duration, const Ref<Node>& alsoHide);
  void StopPresses();

  Ref<Button> continueBtn_;
  Ref<Button> come2StoryBtn_;
  Ref<Button> shopBtn_;
  Ref<Text> continueTxt_;
  Ref<Text> topDiamondTxt_;
  Ref<Text> topTicketTxt_;
  Ref<Node> perfactTran_;
  Ref<Node> hardBadge_;
  Ref<RawImage> ri_;
  std::shared_ptr<RoleObject> role_;
};

}  // namespace Zorvik::UI
