#pragma once

#include <memory>

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "match3/rules/goals/GoalType.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Zorvik::UI {

/// A goal's picture and count, as the windows before play show them.
class GoalBadge {
public:
  explicit GoalBadge(Node& root);

  void Init(GoalType type, int count, float iconSize);
  void Hide();
  bool IsShown() const;
  const Ref<Node>& Root() const { return root_; }

private:
  Ref<Node> root_;
  Ref<Image> icon_;
  Ref<Text> count_;
};

}  // namespace Zorvik::UI
