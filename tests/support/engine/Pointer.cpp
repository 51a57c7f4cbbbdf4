/*
 * Feeds mouse input and steps the world after each change, so that it is seen.
 */
#include "support/engine/Pointer.h"

#include "engine/platform/Input.h"
#include "engine/scene/World.h"

namespace Engine::Pointer {
namespace {

void Step() {
  World::Step(1.0f / 60);
}

}  // namespace

void Tap(Vec2 point) {
  // With zero frames the loop is skipped, so nothing is divided by zero.
  DragTo(point, point, 0);
  Release();
}

void DragTo(Vec2 from, Vec2 to, int frames) {
  InputFeed::Press(from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    InputFeed::Move(Lerp(from, to, static_cast<float>(i) / frames));
    Step();
  }
}

void Release(int stillFrames) {
  for (int i = 0; i < stillFrames; ++i) Step();
  InputFeed::Release();
  Step();
}

}  // namespace Engine::Pointer
