#pragma once

#include "engine/base/Math.h"

/// The mouse, for tests that run no game. Each call runs the frames that it needs; points are the screen's.
namespace Engine::Pointer {

void Tap(Vec2 point);
/// Keeps the button held.
void DragTo(Vec2 from, Vec2 to, int frames);
/// After holding still for so many frames.
void Release(int stillFrames = 0);

}  // namespace Engine::Pointer
