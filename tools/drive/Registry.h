#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Arguments.h"
#include "engine/json/JsonValue.h"

// A feature joins the driver with constants of these types, in a file of its own under commands/:
//
//     const Command kLives("give lives", "COUNT", [](Driver& driver, Arguments& arguments) { ... });
//     const StateField kField("lives", [] { return HeartManager::Instance().Count(); });
//     const RestCondition kRest("the board", [] { return !IsBoardBusy(); });
namespace Drive {

class Driver;

/// Lists every constant of the type `Entry`.
template <class Entry>
class Registered {
public:
  static const std::vector<const Entry*>& All() { return List(); }

protected:
  Registered() { List().push_back(static_cast<const Entry*>(this)); }
  Registered(const Registered&) = delete;

private:
  static std::vector<const Entry*>& List() {
    static std::vector<const Entry*> entries;
    return entries;
  }
};

/// Its name may be several words; of the names that start a line, the longest is taken. In `usage` each word stands for
/// one argument: "[WORD]" may be left out, and "WORD..." takes any number. The action fails by throwing an `Error`, and
/// may return an object whose fields join the answer.
struct Command : Registered<Command> {
  template <class Action>
  Command(std::string_view name, std::string_view usage, Action action) : name(name), usage(usage) {
    run = [action](Driver& driver, Arguments& arguments) -> Engine::JsonValue {
      if constexpr (std::is_void_v<decltype(action(driver, arguments))>) {
        action(driver, arguments);
        return Engine::JsonValue::Object();
      } else {
        return action(driver, arguments);
      }
    };
  }

  std::string_view name;
  std::string_view usage;
  std::function<Engine::JsonValue(Driver&, Arguments&)> run;
};

/// A field of `state`; "live.timers" is a field of the object "live". It is also read while the game is still loading.
struct StateField : Registered<StateField> {
  StateField(std::string_view path, std::function<Engine::JsonValue()> read) : path(path), read(std::move(read)) {}

  std::string_view path;
  std::function<Engine::JsonValue()> read;
};

/// The game is at rest while all of these hold. The name says what `until rest` was still waiting for.
struct RestCondition : Registered<RestCondition> {
  RestCondition(std::string_view name, std::function<bool()> holds) : name(name), holds(std::move(holds)) {}

  std::string_view name;
  std::function<bool()> holds;
};

/// Runs at every launch, before the first frame.
struct LaunchHook : Registered<LaunchHook> {
  explicit LaunchHook(std::function<void(Driver&)> run) : run(std::move(run)) {}

  std::function<void(Driver&)> run;
};

}  // namespace Drive
