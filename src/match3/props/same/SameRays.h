#pragma once

#include "core/Prelude.h"
#include "engine/base/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Engine {
class LineRenderer;
}

namespace Zorvik::Match3Core {

/// Flies a pooled ray to just beyond its target, drawing every line under it out behind it. A second after the landing
/// the ray returns to its pool.
class same_line_ctrl2 final : public Component {
public:
  /// The flight starts in the next frame.
  void PlayAnimation();

  Vec3 startPosition{0};
  Vec3 endPosition{0};
  float duration = 0;

private:
  void OnDisable() override { flight_.Reset(); }
  Routine Fly();
  void MoveHead(Vec3 position);

  Scope flight_;
};

/// A ray that is a standing line, over which a mask slides in and, after a stay, out again.
class same_line_ctrl final : public Component {
public:
  void PlayAnimation();
  void Describe(Fields& fields) override;

  Vec3 startPosition{0};
  Vec3 endPosition{0};
  float moveTime = 0;
  float stayTime = 0;
  Ref<LineRenderer> lineRenderer;
};

}  // namespace Zorvik::Match3Core
