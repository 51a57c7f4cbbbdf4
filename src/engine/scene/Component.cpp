/*
 * Turns changes of a component's state into its handler calls. Switching, node activity and
 * destruction all lead to `RefreshState`, which compares what should run with `isRunning_` and so
 * calls `OnEnable` and `OnDisable` in turn, never twice in a row.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/base/Xml.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Engine {

void Component::SetActive(bool active) {
  node_->SetActive(active);
}

void Component::SetEnabled(bool enabled) {
  isEnabled_ = enabled;
  RefreshState();
}

void Component::Destroy() {
  if (isDying_ || node_->isDying_) return;
  Finish();
  End();
  auto& siblings = node_->components_;
  // Looked up only now, because the handlers above may have added or removed siblings.
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
  World::FreeAtEndOfFrame(std::move(*place));
  siblings.erase(place);
}

void Component::Describe(Fields& fields) {
  fields("enabled", isEnabled_);
}

void Component::LoadData(const XmlElement& element) {
  for (const XmlElement& child : element.children) {
    if (IsComponentData(child)) child.Fail(fmt::format("means nothing to {}", element.tag));
  }
}

void Component::RunStart() {
  // Cleared first, so a `Start` that fails or switches the component is not run again.
  wantedTicks_ &= ~kStartTick;
  Start();
}

void Component::RefreshState() {
  const auto isPresent = [this] { return node_->IsActiveInHierarchy() && !isDying_; };
  if (!isAwake_ && isPresent()) {
    // Set before the call, so that an `Awake` that leads back here does not wake it twice. A
    // disabled component on an active node wakes too, but gets no `OnEnable`.
    isAwake_ = true;
    Guarded([this] { Awake(); });
  }
  // Asked again, since waking may have switched or destroyed the node.
  const bool shouldRun = isAwake_ && isEnabled_ && isPresent();
  if (std::exchange(isRunning_, shouldRun) == shouldRun) return;
  if (shouldRun) World::Schedule(*this);
  Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
  if (std::exchange(isDying_, true)) return;
  // With `isDying_` set this can no longer wake it, only call `OnDisable` if it was running.
  RefreshState();
  if (isAwake_) Guarded([this] { OnDestroy(); });
}

}  // namespace Engine
