/*
 * Drives each frame: Step advances the time, then runs hooks and component calls in a fixed order
 * and frees destroyed objects last. Components enter the tick lists through Schedule and leave
 * them in Compact, so the lists can hold raw pointers. One State, made on first use, carries the
 * root, the lists and the objects waiting to be freed. ShutDown empties it and resets the clocks.
 */
#include "engine/scene/World.h"

#include <array>
#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/base/FrameTrace.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Needs ShutDown to stay the last stage.
constexpr std::size_t kStageCount = ToInt(Stage::ShutDown) + 1;

std::vector<void (*)()>& HooksOf(Stage stage) {
  // Local, because Hook objects in other files register during static initialisation, in no fixed
  // order among files.
  static std::array<std::vector<void (*)()>, kStageCount> hooks;
  return hooks[ToInt(stage)];
}

void RunHooks(Stage stage) {
  // A hook must not register another for the same stage, as the vector could move under this loop.
  for (const auto hook : HooksOf(stage)) Guarded(hook);
}

}  // namespace

/// The running components that want one kind of call, in the order in which they were enabled.
class World::TickList {
public:
  TickList(Component::Tick tick, void (Component::*method)()) : tick_(tick), method_(method) {}

  void Add(Component& component) {
    // The bit in listedTicks_ keeps a component from being listed twice, also when it is stopped
    // and started again before the next Compact.
    if (!Wants(component) || component.listedTicks_ & tick_) return;
    component.listedTicks_ |= tick_;
    components_.push_back(&component);
  }

  void Run() {
    // By index, since a call may add components and move the vector. Those added are reached in
    // this same pass.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component& component = *components_[i];
      // While the start tick is still wanted, the other calls hold back.
      const bool isDue = tick_ == Component::kStartTick || !(component.wantedTicks_ & Component::kStartTick);
      if (isDue && Wants(component)) Guarded([&] { (component.*method_)(); });
    }
  }

  /// Must run before any component is freed.
  void Compact() {
    std::erase_if(components_, [this](Component* component) {
      if (Wants(*component)) return false;
      // Lets Add list the component again later.
      component->listedTicks_ &= ~tick_;
      return true;
    });
  }

private:
  bool Wants(const Component& component) const { return component.isRunning_ && component.wantedTicks_ & tick_; }

  Component::Tick tick_;
  void (Component::*method_)();
  std::vector<Component*> components_;
};

struct World::State {
  // The root has no parent to take this from.
  State() { root.isActiveInHierarchy_ = true; }

  std::array<TickList*, 4> Lists() { return {&starts, &fixedUpdates, &updates, &lateUpdates}; }

  Node root{""};
  TickList starts{Component::kStartTick, &Component::RunStart};
  TickList fixedUpdates{Component::kFixedTick, &Component::FixedUpdate};
  TickList updates{Component::kUpdateTick, &Component::Update};
  TickList lateUpdates{Component::kLateTick, &Component::LateUpdate};
  std::vector<std::shared_ptr<void>> destroyed;
  float untilFixedStep = Time::kFixedDelta;
};

World::Hook::Hook(Stage stage, void (*action)()) {
  HooksOf(stage).push_back(action);
}

void World::Step(float seconds) {
  State& state = Current();
  Time::Advance(seconds);
  const auto timed = [](std::string_view what, auto work) {
    const FrameTrace::Span span(what);
    work();
  };
  timed("scene loads", [] { RunHooks(Stage::SceneLoad); });
  timed("input", [] { RunHooks(Stage::Input); });
  timed("starts", [&] { state.starts.Run(); });
  timed("fixed steps", [] { RunFixedSteps(); });
  timed("updates", [&] { state.updates.Run(); });
  timed("routines", [] { RunHooks(Stage::Routines); });
  timed("tweens", [] { RunHooks(Stage::Tweens); });
  timed("animation", [] { RunHooks(Stage::Animation); });
  // Again, for components that came up since the first pass, so that they start before the late
  // updates.
  timed("starts", [&] { state.starts.Run(); });
  timed("late updates", [&] { state.lateUpdates.Run(); });
  timed("layout", [] { RunHooks(Stage::Layout); });
  timed("end of frame", [] { RunHooks(Stage::EndOfFrame); });
  timed("freeing", [] { FreeDestroyed(); });
}

void World::ShutDown() {
  // What is being destroyed may make new nodes.
  const auto destroyAll = [] {
    while (Root().ChildCount() > 0) Root().Child(0).Destroy();
  };
  destroyAll();
  RunHooks(Stage::Stopping);
  // The hooks just run may have made nodes too.
  destroyAll();
  Owner::EndRun();
  FreeDestroyed();
  RunHooks(Stage::ShutDown);
  // Frees what the shutdown hooks have let go.
  FreeDestroyed();
  Current().untilFixedStep = Time::kFixedDelta;
  Time::state_ = {};
}

Node& World::Root() {
  return Current().root;
}

int World::NodeCount() {
  int count = 0;
  Root().Walk([&](const Node&) { ++count; });
  // Walk visits the root as well, which is not counted.
  return count - 1;
}

void World::FreeAtEndOfFrame(std::shared_ptr<void> object) {
  Current().destroyed.push_back(std::move(object));
}

World::State& World::Current() {
  static State state;
  return state;
}

void World::Schedule(Component& component) {
  // Offered to every list; Add turns down those whose call the component does not want.
  for (TickList* list : Current().Lists()) list->Add(component);
}

void World::RunFixedSteps() {
  State& state = Current();
  // Uses scaled time, so at scale 0 no step comes due. With 0.02 left, a frame of 0.05 gives
  // -0.03, a step, -0.01, a step, then 0.01 left for the next frame.
  for (state.untilFixedStep -= Time::Delta(); state.untilFixedStep <= 0; state.untilFixedStep += Time::kFixedDelta) {
    state.fixedUpdates.Run();
  }
}

void World::FreeDestroyed() {
  State& state = Current();
  // Freeing may destroy more.
  do {
    // Before each batch, since the lists hold raw pointers to components that are about to go.
    for (TickList* list : state.Lists()) list->Compact();
    // The batch is taken out first, so that objects queued by a destructor go to a new vector and
    // not the one being walked.
    for (auto& object : std::exchange(state.destroyed, {})) object.reset();
  } while (!state.destroyed.empty());
}

}  // namespace Engine
