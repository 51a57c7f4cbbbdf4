#pragma once

#include <functional>
#include <memory>

#include "economy/items/Item.h"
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
  /// The diamonds that winning `level` brought: a listed level's gift, the first level's one, or none.
  static int RewardDiamonds(int level);
  /// The tickets that winning `level` brought.
  static int RewardTickets(int level);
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
  /// A reward's label shows what was paid of its item, and stands hidden when nothing was.
  void ShowPaid(const char* label, const Ref<Text>& counter, Item item, int paid);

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
