#pragma once

#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class CanvasGroup;
class RawImage;
class Text;
}  // namespace Engine

namespace Zorvik {
class RoleObject;
}

namespace Zorvik::UI {

/// Greets a player on the first visit of the puzzles: the character slides in and says its line, and a tap leads on
/// to the level start.
class UIWelcome2Eliminate final : public BaseWindow {
public:
  static constexpr std::string_view CONTENT =
      "Howdy! Can you help me get tickets and gems to play a show or do makeover?";

  void CreateRoleModel();
  void PlayEnterAnim();
  void PlayHideAnim(float duration, std::function<void()> onCompleted);
  void OnClickMaskBtn();
  bool IsTalkingOver() const { return mIsTalkingOver; }

  /// The line broken by hand where `measure` would overflow `width`.
  static std::string Wrap(std::string_view line, Text& measure, float width);
  /// How long typing a line of that many characters takes.
  static float TypingSeconds(int characters);

protected:
  void Init() override;
  void OnShow() override;
  void OnClose() override;

private:
  Routine PlayDialogue(std::string str, Ref<Text> component);

  std::shared_ptr<RoleObject> mRole;
  Ref<CanvasGroup> selfGroup_;
  Ref<RawImage> role_;
  Ref<Node> dialogueObj_;
  Ref<Text> talkTextComponent_;
  Ref<Text> testText_;
  bool mIsTalkingOver = false;
  bool isLeaving_ = false;
};

}  // namespace Zorvik::UI
