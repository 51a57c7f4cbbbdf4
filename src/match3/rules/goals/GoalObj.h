#pragma once

#include <functional>

#include "core/pool/SlotPool.h"
#include "core/timer/Timer.h"
#include "engine/base/Ref.h"
#include "match3/rules/goals/GoalType.h"

namespace Engine {
class Node;
class SpriteRenderer;
}  // namespace Engine

namespace Zorvik::Match3Core {

/// The icon of a goal that flies from the board to the level's display.
class GoalObj final : public Quarlo::Core::IPoolable {
public:
  GoalObj(GoalType goalType, const Ref<Node>& parent);

  /// Lasts until the next `Reset`.
  Owner Use() const { return use_; }
  /// Only a colour's icon can be brightened.
  bool IsColored() const { return goalType >= GoalType::color0 && goalType <= GoalType::color5; }

  void SetOrder(int order);
  /// Ramps to `brightness` in `frameRatio` steps a second, in place of a ramp that is running.
  void DoBrightness(float brightness, float duration, int frameRatio, std::function<void()> onCompleted = {});

  /// Ends its flight and gives it its idle look.
  void Reset();
  void Dispose() override;

  const GoalType goalType;
  const Ref<Node> node;

private:
  void SetBrightness(float brightness);

  Ref<SpriteRenderer> skin_;
  float brightness_ = 1;
  Timer brightnessTimer_;
  Scope use_;
};

}  // namespace Zorvik::Match3Core
