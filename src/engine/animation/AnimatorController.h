#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"

namespace Engine {

/// The states of an `Animator` and the ways between them. docs/animation.md gives the format.
struct AnimatorController {
  static constexpr std::string_view kAssetKind = "Controller";

  struct State {
    std::string name;
    std::shared_ptr<const Clip> clip;
    float speed = 1;
    std::string exitHook;
  };

  /// Spelt "name", "!name", "name == 2" or "name != 2". Triggers and flags count as 0 or 1.
  struct Condition {
    bool HoldsFor(int actual) const { return (actual == value) == wantsEqual; }

    std::string parameter;
    bool wantsEqual = false;
    int value = 0;
  };

  struct Transition {
    /// Empty for any state.
    std::vector<std::string> from;
    std::string to;
    std::optional<Condition> when;
    bool waitsForEnd = false;
  };

  static std::shared_ptr<AnimatorController> Load(const AssetSource& source);
  /// From the lower-case children of `xml`, and its `start`.
  static std::shared_ptr<AnimatorController> FromXml(const XmlElement& xml);

  /// Null when absent.
  const State* FindState(std::string_view name) const;

  std::string start;
  std::vector<State> states;
  /// The first that holds is taken.
  std::vector<Transition> transitions;
};

void ParseValue(std::string_view text, AnimatorController::Condition& condition);

}  // namespace Engine
