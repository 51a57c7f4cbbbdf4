#pragma once

#include <functional>

#include "core/pool/SlotPool.h"
#include "engine/render/SpriteRenderer.h"
#include "match3/board/GridPosition.h"

namespace Zorvik::Match3Core {

/// The flash of one board cell: a square shown at half opacity that fades out on the physics clock.
class GridHighLight final : public Quarlo::Core::IPoolable {
public:
  static constexpr float INITIAL_ALPHA = 0.5f;
  static constexpr float kHighlightTime = 0.95f;

  /// Makes its node from "effect_grid_highlight".
  void Init();
  /// Starts a fade from half opacity, at whose end `onCompleted` runs.
  void Show2(std::function<void()> onCompleted);
  /// One step of the fade, every second physics step.
  void OnFixedUpdate();
  void SetAlpha(float alpha);
  void SetParent(const Ref<Node>& parent, float size);
  void SetPos(GridPosition pos);
  /// Off the board, at the target's place.
  void SetPos(const Ref<Node>& target);
  void ClearCompletion() { onCompleted_ = nullptr; }
  void Dispose() override;

  float CurrentAlpha() const { return curAlpha_; }
  bool IsAttachGrid = false;
  GridPosition AttachGridPos = GridPosition::none;
  Vec3 AttachPos{0};

private:
  Ref<Node> self_;
  Ref<SpriteRenderer> skin_;
  float duration_ = kHighlightTime;
  float deltaTime_ = 0;
  float curAlpha_ = INITIAL_ALPHA;
  float deltaAlpha_ = 0;
  std::function<void()> onCompleted_;
};

}  // namespace Zorvik::Match3Core
