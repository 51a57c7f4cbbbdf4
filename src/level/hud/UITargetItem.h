#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "match3/rules/goals/GoalType.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Zorvik::UI {

/// The window that shows a goal item: each shows its count in its own place.
enum class UITargetItemUserType { UIStart, UIReadyTarget, UILevelPanel };

/// One level goal: its picture, what is left of it, and a done mark once it is reached.
class UITargetItem final : public Component {
public:
  void Init(std::shared_ptr<Sprite> icon, int num, UITargetItemUserType userType);
  /// A jelly bear keeps its own proportions.
  void SetIconSize(float width, float height, GoalType type);
  /// Counts one down; true when the goal is now reached.
  bool Collect();
  /// The goal grows by one, whatever `count` says.
  void AddCount(int count);
  void Dispose();

  int LeftCount() const { return leftCount_; }
  Ref<Image> Icon() const { return icon_; }

private:
  void Awake() override;
  void SetCounts(std::string_view text);
  void Punch(float scale);
  void PlayCircle(const Ref<Node>& at);

  Ref<Image> icon_;
  Ref<Text> leftCountText_;
  Ref<Text> bottomCountText_;
  Ref<Node> checkMark_;
  Ref<Node> checkMark2_;
  Ref<Node> txtEffectNode_;
  Ref<Node> checkMarkEffectNode_;
  int leftCount_ = 0;
  UITargetItemUserType userType_ = UITargetItemUserType::UIStart;
};

}  // namespace Zorvik::UI
