#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

/// Curved flights. A path of n segments has n + 1 points, evenly spaced in the curve's parameter.
namespace Zorvik::BezierCurveHelper {

/// The curve of any degree from the first control point to the last.
std::vector<Vec3> GetPathPoints(const std::vector<Vec3>& controlPoints, int segments);
std::vector<Vec3> GetPathPoints(Vec3 start, Vec3 end, Vec3 center, int segments);
std::vector<Vec3> GetPathPoints(Vec3 start, Vec3 end, Vec3 center1, Vec3 center2, int segments);

/// Moves the target through the world at an even pace. Hear of its arrival with the tween's `OnComplete`.
Tween Fly(Vec3 start, Vec3 end, Vec3 center, TweenTarget target, float seconds, int segments);
/// The same within the target's parent.
Tween VictoryGetFly(Vec3 start, Vec3 end, Vec3 center, TweenTarget target, float seconds, int segments);

}  // namespace Zorvik::BezierCurveHelper
