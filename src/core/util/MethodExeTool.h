#pragma once

#include <functional>
#include <memory>

#include "core/Prelude.h"
#include "engine/routine/Routine.h"

/// Runs routines and repeated calls for code that is no component, on a hidden node that goes with the scene.
namespace Zorvik::MethodExeTool {

/// Shared, because a registration is known by its method.
using Method = std::shared_ptr<const std::function<void()>>;

RoutineHandle StartRoutine(Routine routine);

/// Calls `method` every `time` seconds of scaled time, `repeat` times and at most once a frame. Registering it again
/// starts it anew.
void Invoke(const Method& method, float time, int repeat);
void CancelInvoke(const Method& method);

}  // namespace Zorvik::MethodExeTool
