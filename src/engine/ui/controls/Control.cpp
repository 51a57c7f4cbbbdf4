/*
 * Gives controls their shared press response: it holds events back while the control is not
 * interactable, squeezes the node through a tween and can grey its images. `squeeze_` and
 * `restScale_` together record the scale last written to the node.
 */
#include "engine/ui/controls/Control.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

namespace Engine {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.18f;

}  // namespace

bool Control::IsInteractable() const {
  return isInteractable_ && CanvasGroup::AllowsInteraction(GetNode());
}

void Control::SetInteractable(bool interactable) {
  isInteractable_ = interactable;
  ShowGrey();
}

void Control::OnPointer(const PointerEvent& event) {
  // Comes before the check, so that a control switched off while it is held still returns to its
  // full size.
  if (event.type == PointerEventType::Up) ShowPressed(false);
  if (!IsInteractable()) return;
  if (event.type == PointerEventType::Down) ShowPressed(true);
  React(event);
}

void Control::Describe(Fields& fields) {
  PointerHandler::Describe(fields);
  fields("interactable", isInteractable_);
  fields("pressedScale", pressedScale_);
  fields("greysOut", greysOut_);
}

void Control::Awake() {
  if (!isInteractable_) ShowGrey();
}

void Control::OnDisable() {
  animation_.Reset();
  // The tween may have been cut off halfway, so the full size is restored at once.
  if (squeeze_ != 1) ApplySqueeze(1);
}

void Control::ShowPressed(bool isPressed) {
  const float goal = isPressed ? pressedScale_ : 1;
  animation_.Reset();
  if (goal == squeeze_) return;
  Tween::Value(animation_, squeeze_, goal, isPressed ? kPressSeconds : kReleaseSeconds,
               [this](float squeeze) { ApplySqueeze(squeeze); })
      .SetEase(isPressed ? Ease::OutQuad : Ease::OutBack)
      .SetUnscaled();
}

void Control::ApplySqueeze(float squeeze) {
  // A scale that we did not leave there was set by someone else, and is the new one to return to.
  Node& node = GetNode();
  // With a rest scale of 2 and a squeeze of 0.94 the node should stand at 1.88. If it is found at
  // 3, then 3 becomes the rest scale.
  if (node.LocalScale() != restScale_ * squeeze_) restScale_ = node.LocalScale();
  squeeze_ = squeeze;
  node.SetLocalScale(restScale_ * squeeze_);
}

void Control::ShowGrey() {
  if (!greysOut_) return;
  for (const Ref<Image>& image : GetNode().GetAllInChildren<Image>()) image->SetGrey(!isInteractable_);
}

}  // namespace Engine
