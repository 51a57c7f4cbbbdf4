/*
 * Lets a script decide how the native side of the game answers, and see what the game asked of it.
 * At launch the bridge is given a factory for the scripted layer; the commands then edit the
 * settings of the current script, and sent messages go straight to the bridge. Calls are kept in
 * that same script, from which one command lists the new ones and a state field counts them by
 * name.
 */
#include <algorithm>

#include "bridge/SDKBridge.h"
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/native/ScriptedNativeLayer.h"
#include "engine/base/Error.h"

namespace Drive {

using namespace Zorvik;

namespace {

// Only these names appear in the "native" state field; a call by another name still shows in
// "native calls".
constexpr std::string_view kCallNames[] = {"Pay",           "GetProductsInfo",   "HasVideoAD",         "ShowVideoAD",
                                           "RateUs",        "TrackEvent",        "OrbaneTrackEvent",   "SetLevel",
                                           "GetAdjustInfo", "GetAdjustCreative", "QueryInventoryInApp"};

NativeScript::Settings& Settings() {
  return NativeScript::Current().settings;
}

template <NamedEnum E>
E ReadName(Arguments& arguments) {
  const std::string word = arguments.Word();
  if (const auto value = ParseEnum<E>(word)) return *value;
  throw Error("{} is none of {}", word, fmt::join(EnumValues<E>(), ", "));
}

NativeScript::Answer ReadAnswer(Arguments& arguments) {
  // Braces evaluate from left to right, so the mode is read before the rest of the line is taken
  // as text.
  return {ReadName<AnswerMode>(arguments), arguments.Rest()};
}

const LaunchHook kInstall([](Driver& driver) {
  // The first launch starts from default settings. A later one copies the present settings before
  // the script is replaced, so they survive a restart while the recorded calls and the reporting
  // position start afresh.
  NativeScript::Current() = {.settings = driver.LaunchCount() == 1 ? NativeScript::Settings() : Settings()};
  SDKBridge::SetNativeFactory([](NativeLayer::Sender send) { return std::make_unique<ScriptedNativeLayer>(send); });
});

const Command kPay("native pay", "MODE [TEXT...]",
                   [](Driver&, Arguments& arguments) { Settings().pay = ReadAnswer(arguments); });

const Command kVideo("native video", "MODE [TEXT...]",
                     [](Driver&, Arguments& arguments) { Settings().video = ReadAnswer(arguments); });

const Command kVideoReady("native video-ready", "true|false", [](Driver&, Arguments& arguments) {
  Settings().isVideoReady = JsonValue::Parse(arguments.Word()).AsBool();
});

const Command kDelay("native delay", "SECONDS",
                     [](Driver&, Arguments& arguments) { Settings().delay = arguments.Seconds(); });

const Command kAnnounce("native announce", "TEXT", [](Driver&, Arguments& arguments) {
  const std::string text = arguments.Word();
  // The word "never" clears the announcement, so it cannot itself be announced.
  Settings().announcement = text == "never" ? std::nullopt : std::optional(text);
});

const Command kProducts("native products", "[TEXT...]",
                        [](Driver&, Arguments& arguments) { Settings().products = arguments.Rest(); });

const Command kAttribution("native attribution", "[TEXT...]",
                           [](Driver&, Arguments& arguments) { Settings().attribution = arguments.Rest(); });

const Command kReset("native reset", "", [](Driver&, Arguments&) { Settings() = {}; });

// An unknown message name throws before anything reaches the bridge.
const Command kSend("native send", "MESSAGE [TEXT...]", [](Driver&, Arguments& arguments) {
  const auto message = ReadName<NativeMessage>(arguments);
  SDKBridge::Instance().Receive(message, arguments.Rest());
});

const Command kCalls("native calls", "", [](Driver&, Arguments&) {
  NativeScript& script = NativeScript::Current();
  JsonValue calls = JsonValue::Array();
  // The position stays in the script between commands, so each call is listed once: with 5 calls
  // and 3 reported, this gives 2, and the next run an empty list.
  for (; script.reportedCalls < script.calls.size(); ++script.reportedCalls) {
    const auto& [name, arguments] = script.calls[script.reportedCalls];
    calls.Append(JsonValue::Array({name, arguments}));
  }
  return JsonValue::Object({{"calls", calls}});
});

// Counts cover all recorded calls, whether or not they were listed already. A name without calls
// gives 0 rather than being absent, so a script can compare it.
const StateField kCallCounts("native", [] {
  JsonValue counts = JsonValue::Object();
  for (const std::string_view name : kCallNames) {
    counts.Set(name, std::ranges::count(NativeScript::Current().calls, name, &NativeScript::Call::name));
  }
  return counts;
});

}  // namespace
}  // namespace Drive
