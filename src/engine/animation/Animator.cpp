/*
 * Runs a controller's states as clips on top of ClipRunner. Each Update follows at most one
 * transition and then advances the clip; the parameters set from outside decide which transitions
 * hold. Both transitions and direct calls enter a state through Play, which also runs the exit
 * hook of the state left behind. The controller comes from a field, from states written inside the
 * element, or from SetController.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/base/Diagnostics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {

const RegisterComponent<Animator> kRegistration("Animator");

// A static inside the function exists from its first use, so hooks can register from the static
// objects of other source files in whatever order those are built.
StringMap<void (*)(Animator&)>& ExitHooks() {
  static StringMap<void (*)(Animator&)> hooks;
  return hooks;
}

// An unregistered name is reported only when the state is left, not when the controller is loaded.
void RunExitHook(const std::string& name, Animator& animator) {
  if (const auto hook = ExitHooks().find(name); hook != ExitHooks().end()) {
    Guarded([&] { hook->second(animator); });
  } else {
    Diagnostics::ReportMissing("exit hook", name);
  }
}

}  // namespace

RegisterExitHook::RegisterExitHook(std::string_view name, void (*hook)(Animator&)) {
  ExitHooks().emplace(name, hook);
}

void Animator::Describe(Fields& fields) {
  ClipRunner::Describe(fields);
  fields("controller", controller_);
}

// Child elements with component data are states of its own and exclude a controller attribute. An
// animator with neither is accepted and has no states.
void Animator::LoadData(const XmlElement& element) {
  if (std::ranges::any_of(element.children, IsComponentData)) {
    if (element.Has("controller")) element.Fail("has both a controller and states of its own");
    controller_ = AnimatorController::FromXml(element);
  }
  if (!controller_) return;
  for (const auto& state : controller_->states) Check(*state.clip);
}

// Stop() has to come first, as OnEnable does nothing while a clip is current. The parameters
// belonged to the old controller and are dropped. On an inactive node the start state waits for
// the next OnEnable.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  Stop();
  parameters_.clear();
  controller_ = std::move(controller);
  if (IsActiveAndEnabled()) OnEnable();
}

// A clip that is already current is kept. StartName() goes before the controller's own start; if
// both are empty, no state is entered here.
void Animator::OnEnable() {
  if (!controller_ || CurrentClip()) return;
  const std::string& start = StartName().empty() ? controller_->start : StartName();
  if (!start.empty()) Play(start);
}

void Animator::OnDisable() {
  ClipRunner::OnDisable();
  // Triggers are dropped only if no clip is left after the base class has run; numbers and flags
  // stay.
  if (!CurrentClip()) std::erase_if(parameters_, [](const auto& entry) { return entry.second.isTrigger; });
}

// The transition comes first, so it judges the clip as the last frame left it, and a state just
// entered is advanced in the same frame.
void Animator::Update() {
  if (controller_) FollowTransition();
  AdvanceOneFrame();
}

bool Animator::HasState(std::string_view name) const {
  return controller_ && controller_->FindState(name);
}

bool Animator::Play(std::string_view state) {
  if (!HasState(state)) {
    ReportMissingState(state);
    return false;
  }
  // The clips' side effects may give the animator another controller.
  const auto controller = controller_;
  // Looked up before state_ is overwritten, since CurrentState() reads it.
  const auto* left = controller->FindState(CurrentState());
  const auto* entered = controller->FindState(state);
  state_ = entered->name;
  Run(entered->clip, entered->speed);
  // Runs last, so a hook finds the new state already current and may itself call Play.
  if (left && !left->exitHook.empty()) RunExitHook(left->exitHook, *this);
  return true;
}

// Without a name it takes the first state listed, which need not be the start state. The state's
// speed is not applied to the result.
float Animator::Length(std::string_view state) const {
  if (state.empty() && controller_ && !controller_->states.empty()) state = controller_->states.front().name;
  if (HasState(state)) return controller_->FindState(state)->clip->length;
  ReportMissingState(state);
  return 0;
}

// A parameter never set counts as 0, so a condition such as "!open" holds from the beginning.
int Animator::GetInteger(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second.value;
}

bool Animator::IsTriggered(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found != parameters_.end() && found->second.isTrigger;
}

// The first transition in the controller's order that holds wins. One without a from applies in
// every state, but leads back into the current one only by a trigger.
void Animator::FollowTransition() {
  for (const auto& [from, to, when, waitsForEnd] : controller_->transitions) {
    if (waitsForEnd && !HasCompleted()) continue;
    if (when && !when->HoldsFor(GetInteger(when->parameter))) continue;
    const bool isTriggered = when && IsTriggered(when->parameter);
    // A standing condition would restart its own state in every frame.
    const bool leadsFromHere =
        from.empty() ? isTriggered || to != CurrentState() : std::ranges::count(from, CurrentState()) > 0;
    if (!leadsFromHere) continue;
    // Used up before Play, so that a trigger set again by an exit hook is not lost.
    if (isTriggered) ResetTrigger(when->parameter);
    Play(to);
    // Play may have replaced the controller and with it the list being walked, so the loop must
    // not go on.
    return;
  }
}

void Animator::ReportMissingState(std::string_view name) const {
  Diagnostics::ReportMissing("animator state", fmt::format("{} on {}", name, GetNode().Path()));
}

}  // namespace Engine
