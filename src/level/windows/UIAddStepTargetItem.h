#pragma once

#include <memory>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Zorvik::UI {

/// A goal or a collected item on the windows that end a level: a count, or a tick.
class UIAddStepTargetItem final : public Component {
public:
  /// Above 0 shows the number; -1 ticks a reached goal, -2 marks a missed one; anything else changes nothing.
  void Init(std::shared_ptr<Sprite> icon, int num, float size, bool isJellybear);
  void Dispose();

  static constexpr int kReached = -1;
  static constexpr int kMissed = -2;

private:
  void Awake() override;

  Ref<Image> icon_;
  Ref<Image> collectCompleteIcon_;
  Ref<Text> count_;
  std::shared_ptr<Sprite> completeSprite_;
  std::shared_ptr<Sprite> uncompleteSprite_;
};

}  // namespace Zorvik::UI
