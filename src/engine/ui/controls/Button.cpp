/*
 * Turns a click that reaches the button while it is interactable into `clicked`.
 */
#include "engine/ui/controls/Button.h"

namespace Engine {
namespace {

const RegisterComponent<Button> kRegistration("Button");

}  // namespace

void Button::React(const PointerEvent& event) {
  if (event.type == PointerEventType::Click) clicked.Emit();
}

}  // namespace Engine
