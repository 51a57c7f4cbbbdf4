#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace Zorvik::Match3Core {

ENGINE_ENUM(DistortType, None, Bomb, Bomb_Bomb, Same_Same, Butterfly_Bomb, Butterfly_Bomb_Double,
            Butterfly_ArriveTarget);

/// One ring that runs out over the picture. Its centre is in texture coordinates, x scaled to the screen's shape.
class DistortItem {
public:
  DistortItem();

  /// From a point in the world, as the main camera sees it.
  void Start(Vec2 worldPos);
  void Reset();
  /// Gathers time while it runs.
  void OnUpdate(float deltaTime);
  /// (centre x, centre y, age, speed) and (radius, duration, strength, 0); zero for a kind without tuning.
  std::array<Vec4, 2> GetShaderParameter() const;
  bool Enable() const { return enable_; }

  Vec2 CenterPos{0};
  float Time;
  DistortType distortType = DistortType::Bomb;

private:
  static Vec2 ScreenPos2UV(Vec2 screenPos);

  float aspect_;
  float radiusRatio_;
  bool enable_ = false;
};

}  // namespace Zorvik::Match3Core
