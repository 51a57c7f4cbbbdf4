#pragma once

#include <map>
#include <vector>

#include "engine/tween/Tween.h"
#include "match3/props/butterfly/FlightPath.h"
#include "match3/props/effects/EffectObject.h"

namespace Zorvik::Match3Core {

/// Flies a butterfly effect to a grid, with a shadow under it. Its template gives the openings of its flights, at
/// least one for each heading: `<path heading="top" points="0 0.5, 0.6 1.2"/>`, in world units from the start.
class PlaneFlyComponent final : public Component {
public:
  /// From where it is now. The flight ends early when the butterfly is switched off.
  Tween FlySmooth(GridPosition startPosition, GridPosition targetPosition);
  /// Its trail plays on. The picture is back when it is next switched on.
  void HidePicture();

  // The shadow of a butterfly at that height.
  static float CalculateOffsetY(float height);
  static float CalculateShadowSize(float height);
  static float CalculateShadowAlpha(float height);

  void Describe(Fields& fields) override;

private:
  void LoadData(const XmlElement& element) override;
  void OnEnable() override;
  void OnDisable() override;

  void FollowCourse();
  void RefreshShadow();
  void ReturnShadow();

  std::map<FlightPath::Heading, std::vector<std::vector<Vec2>>> openings_;
  Curve firstCurve_;
  /// Holds the picture, which points to its upper right.
  Ref<Node> planeObject_;
  Ref<EffectObject> shadow_;
  Tween flight_;
  Vec2 oldPosition_{0};
};

}  // namespace Zorvik::Match3Core
