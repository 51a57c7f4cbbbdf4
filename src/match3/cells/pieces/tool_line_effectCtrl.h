#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "match3/cells/CellType.h"
#include "match3/props/effects/EffectObject.h"

namespace Engine {
class Animator;
}

namespace Zorvik::Match3Core {

/// Flies the two halves of a line effect apart, and then returns the effect to its pool.
class tool_line_effectCtrl final : public Component {
public:
  /// `type` is `tool_row` or `tool_col`.
  void Trigger(const Ref<EffectObject>& effect, CellType type);
  /// Waits for the smoke to clear first.
  void DespawnEffect(const Ref<EffectObject>& effect);

  void Describe(Fields& fields) override;

private:
  Ref<Node> leftOrUpPart_;
  Ref<Node> rightOrDownPart_;
  std::vector<Ref<Animator>> animCtrlSmoke_;
  std::vector<Ref<Animator>> animCtrlLittleRocket_;
};

}  // namespace Zorvik::Match3Core
