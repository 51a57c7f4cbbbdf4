/*
 * Switches between two nodes by a boolean state and keeps the toggles that name one group
 * exclusive. SetOn wraps SetOnQuietly and emits afterwards, so listeners find the nodes already
 * switched.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const RegisterComponent<Toggle> kRegistration("Toggle");

}  // namespace

void Toggle::SetOn(bool on) {
  if (on == isOn_) return;
  SetOnQuietly(on);
  changed.Emit(on);
}

void Toggle::SetOnQuietly(bool on) {
  isOn_ = on;
  OnFieldsChanged();
  if (!on || !group_) return;
  for (const Ref<Toggle>& other : group_->GetAllInChildren<Toggle>()) {
    // These calls stop at the `!on` test above, so they don't recurse, and the others emit
    // `changed` before this toggle does.
    if (other && other.Get() != this && other->group_ == group_) other->SetOn(false);
  }
}

void Toggle::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("isOn", isOn_);
  fields("whenOn", whenOn_);
  fields("whenOff", whenOff_);
  fields("group", group_);
}

void Toggle::OnFieldsChanged() {
  if (whenOn_) whenOn_->SetActive(isOn_);
  if (whenOff_) whenOff_->SetActive(!isOn_);
}

void Toggle::React(const PointerEvent& event) {
  // With a group this is true in either state, so clicking the toggle that is on changes nothing.
  if (event.type == PointerEventType::Click) SetOn(!isOn_ || group_);
}

}  // namespace Engine
