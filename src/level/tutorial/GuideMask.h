#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class RawImage;
}  // namespace Engine

namespace Zorvik::UI {

class EventPenetrate;

/// A spotlight drawn by its image's material: everything dark but a circle or a rectangle, which a touch passes
/// through when an `EventPenetrate` sits beside it. Points are in the space of the interface's root. Without its image
/// it shows nothing and changes nothing.
class GuideMask final : public Component {
public:
  /// The material's "_MaskType" for each shape.
  static constexpr float kCircle = 0;
  static constexpr float kRectangle = 1;

  /// Lights a circle around the target, `offset` wider than half its diagonal.
  void CreateCircleMask(const Ref<Node>& target, float offset);
  void CreateCircleMask(Vec2 center, float radius, const Ref<Node>& target = {});
  /// Lights the target's rectangle.
  void CreateRectangleMask(const Ref<Node>& target);
  /// Lights the rectangle between two opposite corners.
  void CreateRectangleMask(Vec2 p1, Vec2 p2, const Ref<Node>& target = {});

  Vec2 GetTargetCenter(Node& rect);
  float GetTargetRad(Node& rect);
  /// Takes the point's x and y as a point of the screen.
  Vec2 WorldToUiPos(Vec3 point);

  void Describe(Fields& fields) override;

private:
  void Awake() override;
  /// The target's corners on the screen: bottom left, top left, top right, bottom right.
  static std::array<Vec2, 4> ScreenCorners(Node& rect);
  const Node& UiRoot();
  /// Fills the root and tells the material where the image lies in it.
  void Spread();
  void Aim(const Ref<Node>& target);

  Ref<RawImage> maskImage_;
  Ref<Node> rectTrans_;
  std::array<Ref<Node>, 4> targets_;
  Ref<EventPenetrate> ev_;
  Node* uiRoot_ = nullptr;
};

}  // namespace Zorvik::UI
