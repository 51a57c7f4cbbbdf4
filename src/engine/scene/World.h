#pragma once

#include <memory>

#include "engine/base/Object.h"

namespace Engine {

class Component;
class Node;

/// Where the engine's facilities do their work, in the order of a frame. Components start and take their fixed steps
/// and updates after `Input`, and their late updates after `Animation`.
enum class Stage { SceneLoad, Input, Routines, Tweens, Animation, Layout, EndOfFrame, Stopping, ShutDown };

/// The scene tree and the frame that drives it.
class World {
public:
  /// Runs one frame, all but drawing it.
  static void Step(float seconds);

  /// Destroys every node, runs the `Stopping` hooks (the game lets go of its state), ends whatever the run owns and
  /// runs the `ShutDown` hooks (facilities reset themselves). The world is then as new.
  static void ShutDown();

  /// The unnamed node above the nodes that have no parent.
  static Node& Root();
  static int NodeCount();

  /// Keeps an object until the frame ends, for one that is done with while its own code may still be running.
  static void FreeAtEndOfFrame(std::shared_ptr<void> object);

  /// Gives a facility its turn for good. In its source file: `const World::Hook kHook(Stage::Input, &Dispatch);`
  struct Hook {
    Hook(Stage stage, void (*action)());
  };

private:
  friend class Component;
  class TickList;
  struct State;

  static State& Current();
  static void Schedule(Component& component);
  static void RunFixedSteps();
  static void FreeDestroyed();
};

}  // namespace Engine
