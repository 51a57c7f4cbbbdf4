/*
 * Builds an AnimatorController from XML. States are read first and transitions after them, so that
 * each name a transition or the start refers to can be checked against the finished list. A wrong
 * name or tag thus fails while loading, not while playing.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {

using State = AnimatorController::State;

// Looks first among the states read so far, so state "b" with clip "a" shares the clip of an "a"
// listed above it. Only then are the assets asked: Get for a clip named explicitly, Find when the
// state's own name stands in. An empty clip takes the place of none.
std::shared_ptr<const Clip> ClipOf(const XmlElement& state, const AnimatorController& controller) {
  const std::string name = state.Get("clip", state.Require("name"));
  if (const State* above = controller.FindState(name)) return above->clip;
  // A state that names no clip may have none: it is then a place to wait in.
  std::shared_ptr<Clip> clip = state.Has("clip") ? Assets::Get<Clip>(name) : Assets::Find<Clip>(name);
  return clip ? clip : std::make_shared<Clip>();
}

void ReadState(const XmlElement& xml, AnimatorController& controller) {
  State state{.name = xml.Require("name")};
  // A clip written in place becomes a state of its own name, with the default speed and no exit
  // hook.
  if (xml.tag == "clip") {
    state.clip = Clip::FromXml(xml);
  } else {
    xml.AllowOnly({"name", "clip", "speed", "exitHook"});
    state.clip = ClipOf(xml, controller);
    xml.Read("speed", state.speed);
    xml.Read("exitHook", state.exitHook);
  }
  // A repeated name replaces the earlier state in its place, so names stay unique and the order
  // holds: "a", "b", "a" leaves the second "a" in front of "b".
  const auto earlier = std::ranges::find(controller.states, state.name, &State::name);
  (earlier != controller.states.end() ? *earlier : controller.states.emplace_back()) = std::move(state);
}

void RequireState(const XmlElement& xml, const AnimatorController& controller, std::string_view name) {
  if (!controller.FindState(name)) xml.Fail(fmt::format("no state is named {}", name));
}

void ReadTransition(const XmlElement& xml, AnimatorController& controller) {
  xml.AllowOnly({"from", "to", "when", "atEnd"});
  AnimatorController::Transition transition{.to = xml.Require("to")};
  xml.Read("from", transition.from);
  xml.Read("when", transition.when);
  // Without a condition it waits for the end whatever atEnd says; otherwise it would hold at once.
  transition.waitsForEnd = !transition.when || xml.Get("atEnd", false);
  RequireState(xml, controller, transition.to);
  for (const std::string& name : transition.from) RequireState(xml, controller, name);
  controller.transitions.push_back(std::move(transition));
}

}  // namespace

// The flag tells whether the parameter must equal the value. "open" becomes not equal to 0,
// "!open" equal to 0, and "stage == 2" equal to 2. The operator needs spaces around it, since
// "stage==2" is one word and would be taken as a name.
void ParseValue(std::string_view text, AnimatorController::Condition& condition) {
  const auto words = SplitWords(text);
  if (words.size() == 1) {
    const bool isNegated = words[0].starts_with('!');
    condition = {std::string(words[0].substr(isNegated ? 1 : 0)), isNegated, 0};
  } else if (words.size() == 3 && (words[1] == "==" || words[1] == "!=")) {
    condition = {std::string(words[0]), words[1] == "=="};
    ParseValue(words[2], condition.value);
  } else {
    throw Error("\"{}\" must be like \"open\", \"!open\", \"stage == 2\" or \"stage != 2\"", text);
  }
}

// The attributes are restricted here and not in FromXml, which also reads an Animator's own
// element with its other attributes.
std::shared_ptr<AnimatorController> AnimatorController::Load(const AssetSource& source) {
  const XmlElement xml = source.Xml();
  xml.AllowOnly({"name", "start"});
  return FromXml(xml);
}

std::shared_ptr<AnimatorController> AnimatorController::FromXml(const XmlElement& xml) {
  auto controller = std::make_shared<AnimatorController>();
  for (const XmlElement& child : xml.children) {
    // Transitions are left for the second pass, so they may be written above the states they name.
    if (!IsComponentData(child) || child.tag == "transition") continue;
    if (child.tag != "clip" && child.tag != "state") child.Fail("should be a clip, a state or a transition");
    ReadState(child, *controller);
  }
  for (const XmlElement& child : xml.children) {
    if (child.tag == "transition") ReadTransition(child, *controller);
  }
  // Without a start the name stays empty, and an animator enters no state from it.
  if (xml.Read("start", controller->start)) RequireState(xml, *controller, controller->start);
  return controller;
}

// The pointer leads into the states vector and is valid only until a state is added.
const State* AnimatorController::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  return found == states.end() ? nullptr : &*found;
}

}  // namespace Engine
