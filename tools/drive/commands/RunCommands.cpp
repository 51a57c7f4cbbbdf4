#include <set>

#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Widgets.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

namespace Drive {
namespace {

using namespace Engine;

const Command kWait("wait", "SECONDS", [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Seconds()); });

const Command kUntilWindow("until window", "NAME", [](Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  driver.Until([&] { return TryFindWindow(name) != nullptr; }, "the window " + name);
});

const Command kUntilClosed("until closed", "NAME", [](Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  driver.Until([&] { return TryFindWindow(name) == nullptr; }, "the window " + name + " to close");
});

const Command kUntilTopic("until topic", "NAME", [](Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  driver.Until([&] { return driver.Topics().Claim(name); }, "the topic " + name);
});

const Command kUntilRest("until rest", "", [](Driver& driver, Arguments&) { driver.UntilRest(); });

Ticks SpanOf(Arguments& arguments) {
  return std::llround(arguments.Number() * 1000) * kTicksPerMillisecond;
}

// Time that passes, as while the machine sleeps: the wall clock and the machine's running time both move on.
const Command kSkipClock("skip-clock", "SECONDS", [](Driver&, Arguments& arguments) {
  const Ticks span = SpanOf(arguments);
  if (span < 0) throw Error("time does not pass backwards: set-clock sets the clock back");
  Clock::Skip(span);
});

// A clock that is set, either way: only the wall clock moves.
const Command kSetClock("set-clock", "SECONDS",
                        [](Driver&, Arguments& arguments) { Clock::Adjust(SpanOf(arguments)); });

const Command kRestart("restart", "", [](Driver& driver, Arguments&) { driver.Launch(); });

// The machine starts again while the game is closed, so that its running time says nothing of the time closed.
const Command kReboot("reboot", "", [](Driver& driver, Arguments&) {
  driver.Quit();
  Clock::Reboot();
  driver.Launch();
});

const Command kHelp("help", "", [](Driver&, Arguments&) {
  std::set<std::string> lines;
  for (const Command* command : Command::All())
    lines.emplace(Trim(fmt::format("{} {}", command->name, command->usage)));
  JsonValue commands = JsonValue::Array();
  for (const std::string& line : lines) commands.Append(line);
  return JsonValue::Object({{"commands", commands}});
});

const RestCondition kSceneLoaded("the scene change", [] { return !Scenes::IsLoading(); });
const RestCondition kTweensDone("the tweens", [] { return Tween::FiniteCount() == 0; });

}  // namespace
}  // namespace Drive
