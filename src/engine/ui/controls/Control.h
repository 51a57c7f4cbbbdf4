#pragma once

#include "engine/ui/input/PointerHandler.h"

namespace Engine {

/// What buttons, toggles, sliders and input fields share. A control is touched through the graphics on and under its
/// node. One that is not interactable still swallows the press.
class Control : public PointerHandler {
public:
  /// False too when a canvas group above it says so.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);

  bool Handles(Gesture gesture) const override { return gesture == Gesture::Press; }
  void OnPointer(const PointerEvent& event) final;
  void Describe(Fields& fields) override;

protected:
  explicit Control(float pressedScale = 1, bool interactable = true)
      : pressedScale_(pressedScale), isInteractable_(interactable) {}

  /// Only while it is interactable.
  virtual void React(const PointerEvent& event) = 0;

  void Awake() override;
  void OnDisable() override;

private:
  void ShowPressed(bool isPressed);
  void ApplySqueeze(float squeeze);
  void ShowGrey();

  float pressedScale_;
  bool isInteractable_;
  bool greysOut_ = false;
  float squeeze_ = 1;
  Vec3 restScale_{1};
  Scope animation_;
};

}  // namespace Engine
