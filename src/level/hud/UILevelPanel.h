#pragma once

#include "match3/rules/goals/GoalType.h"
#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

class UILevelPanel final : public BaseWindow {
public:
  int ShownCount(GoalType type) const;
  Vec3 GetTargetPosition(GoalType type) const;
  void AddCount(GoalType type);
  void Collect(GoalType type);
  void CreateTargetItem(GoalType type, int count);
  void HideSkip();
  void CanSkip();
  Ref<Node> StepText() const;

private:
  void Init() override {}
};

}  // namespace Zorvik::UI
