#pragma once

#include "engine/ui/canvas/CanvasElement.h"

namespace Engine {

/// Fades and switches off its node and everything under it, nested canvases too.
class CanvasGroup final : public CanvasElement {
public:
  /// False when a group on or above the node is not interactable.
  static bool AllowsInteraction(const Node& node);

  /// What is faded out still takes touches.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }

  /// While false, touches pass through to what lies below.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  /// While false, controls swallow touches without answering them.
  bool IsInteractable() const { return isInteractable_; }
  void SetInteractable(bool isInteractable) { isInteractable_ = isInteractable; }

  float Opacity() const override { return Clamp01(alpha_); }
  bool AdmitsTouch(Vec2) const override { return blocksRaycasts_; }
  void Describe(Fields& fields) override;

private:
  float alpha_ = 1;
  bool blocksRaycasts_ = true;
  bool isInteractable_ = true;
};

}  // namespace Engine
