#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/ClipRunner.h"

namespace Engine {

struct AnimatorController;

/// Plays the states of a controller, and follows its transitions, one a frame. Whenever its node is switched on it
/// begins again in the start state, if there is one. Numbers and flags outlast that; triggers do not.
class Animator final : public ClipRunner {
public:
  void SetController(std::shared_ptr<AnimatorController> controller);
  bool HasState(std::string_view name) const;

  /// Enters a state at its start, also the current one. An unknown one is reported as missing and gives false.
  bool Play(std::string_view state);
  /// Empty when it is in none.
  std::string_view CurrentState() const { return CurrentClip() ? std::string_view(state_) : ""; }
  /// The seconds that a state's clip takes; without a name, the first state's. An unknown one gives 0, as above.
  float Length(std::string_view state = {}) const;

  /// Stays set until a transition has used it.
  void SetTrigger(std::string_view name) { parameters_[std::string(name)] = {1, true}; }
  void ResetTrigger(std::string_view name) { SetInteger(name, 0); }
  void SetInteger(std::string_view name, int value) { parameters_[std::string(name)] = {value, false}; }
  void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
  int GetInteger(std::string_view name) const;

  void Describe(Fields& fields) override;

private:
  struct Parameter {
    int value = 0;
    bool isTrigger = false;
  };

  void LoadData(const XmlElement& element) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void FollowTransition();
  bool IsTriggered(std::string_view name) const;
  void ReportMissingState(std::string_view name) const;

  std::shared_ptr<AnimatorController> controller_;
  std::string state_;
  std::map<std::string, Parameter, std::less<>> parameters_;
};

/// Names something to run after a state with that `exitHook` has been left for another. In a source file:
/// `const RegisterExitHook kHook("Announce", &Announce);`
struct RegisterExitHook {
  RegisterExitHook(std::string_view name, void (*hook)(Animator& animator));
};

}  // namespace Engine
