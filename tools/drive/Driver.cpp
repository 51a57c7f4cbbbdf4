/*
 * Plays the game frame by frame, with game time moving only in `Step`, one sixtieth of a second at
 * once. The waits come down to `TryUntil`, which counts frames and not real seconds, and touches
 * are fed to `InputFeed` with a frame run after each stage. `Run` finds a registered command for a
 * line and hands it this driver, so commands use the same methods. `Launch` must have built the
 * application before a frame can run; after `Quit`, `Step` throws until the next `Launch`.
 */
#include "drive/Driver.h"

#include <algorithm>

#include "drive/Registry.h"
#include "engine/assets/Resources.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"

namespace Drive {

using namespace Engine;

namespace {

/// One piece of work often hands over to the next across a frame or two.
constexpr int kFramesOfRest = 4;

// Rounds to the nearest frame: 0.2 s is 12 frames, and less than half a frame is none.
std::int64_t FramesIn(float seconds) {
  return std::llround(static_cast<double>(seconds) / Driver::kFrame);
}

// A name matches only when all its words start the line. For "give lives 3" both "give" and "give
// lives" would match; the longer wins, whatever order they were registered in.
const Command& CommandOf(std::string_view line) {
  const std::vector<std::string_view> words = SplitWords(line);
  const Command* best = nullptr;
  for (const Command* command : Command::All()) {
    const std::vector<std::string_view> name = SplitWords(command->name);
    const bool matches = std::ranges::mismatch(name, words).in1 == name.end();
    if (matches && (!best || command->name.size() > best->name.size())) best = command;
  }
  if (!best) throw Error("unknown command \"{}\"; try help", line);
  return *best;
}

// Takes the arguments by value, since counting uses them up and `Run` still needs its own. The
// words before the first "[" are required: "ROW COL ROW COL [SECONDS]" allows 4 or 5 arguments. A
// "..." lifts the upper limit only.
void CheckArgumentCount(const Command& command, Arguments arguments) {
  const std::vector<std::string_view> usage = SplitWords(command.usage);
  const auto required = std::ranges::find_if(usage, [](std::string_view word) { return word.starts_with('['); });
  std::ptrdiff_t count = 0;
  for (; !arguments.IsEmpty(); arguments.Word()) ++count;
  if (count < required - usage.begin() || (count > std::ssize(usage) && !Contains(command.usage, "..."))) {
    throw Error("usage: {}", Trim(fmt::format("{} {}", command.name, command.usage)));
  }
}

// For "live.timers" it copies the present "live" object, sets "timers" in the copy and puts that
// back, so fields set there earlier stay.
void SetAtPath(JsonValue& object, std::string_view path, JsonValue value) {
  const std::size_t dot = path.find('.');
  if (dot != std::string_view::npos) {
    const JsonValue* present = object.Find(path.substr(0, dot));
    JsonValue inner = present ? *present : JsonValue::Object();
    SetAtPath(inner, path.substr(dot + 1), std::move(value));
    value = std::move(inner);
  }
  // Without a dot, `dot` is `npos` and the whole path is the key.
  object.Set(path.substr(0, dot), std::move(value));
}

}  // namespace

Driver::Driver(Options options) : options_(std::move(options)), dice_(options_.seed) {
  // The path is stored in the options, so that every later `Launch` finds the same temporary
  // folder.
  if (options_.dataFolder.empty()) options_.dataFolder = temporaryData_.emplace().GetPath();
  Files::SetFlushing(!temporaryData_);
  Resources::SetOverlay(options_.overlay);
  Clock::FollowGameTime(options_.clock);
  Diagnostics::Reset();
  Graphics::KeepCalls(options_.drawsEveryFrame);
  Launch();
}

Driver::~Driver() {
  // The application goes first, while its overlay is still in place.
  Quit();
  Resources::SetOverlay({});
}

JsonValue Driver::Run(std::string_view line) {
  line = WithoutComment(line);
  const Command& command = CommandOf(line);
  Arguments arguments(line);
  // Skips the words of the name, so that only the arguments are left to count and to read.
  for (std::size_t i = SplitWords(command.name).size(); i > 0; --i) arguments.Word();
  CheckArgumentCount(command, arguments);
  return command.run(*this, arguments);
}

JsonValue Driver::State() const {
  JsonValue state = JsonValue::Object();
  for (const StateField* field : StateField::All()) SetAtPath(state, field->path, field->read());
  return state;
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Asked before each frame, as the game may quit in the middle of a longer run.
    if (!application_ || Application::IsQuitting()) throw Error("the game has quit");
    frames_.Step(kFrame);
    if (options_.drawsEveryFrame) frames_.Draw();
  }
}

void Driver::Wait(float seconds) {
  TryUntil([] { return false; }, seconds);
}

// Tests before each frame and once more after the last: 1 s gives up to 60 frames and 61 tests,
// and 0 s gives one test and no frame.
bool Driver::TryUntil(const std::function<bool()>& holds, float seconds) {
  for (std::int64_t left = FramesIn(seconds); !holds(); --left) {
    if (left <= 0) return false;
    Step();
  }
  return true;
}

void Driver::Until(const std::function<bool()>& holds, std::string_view what, float seconds) {
  if (!TryUntil(holds, seconds)) throw Error("waited {} s for {}", seconds, what);
}

// Rest means five tests in a row with nothing busy, thus four frames apart from first to last; one
// busy test starts the count again. A timeout names the condition that was last found busy.
void Driver::UntilRest() {
  int restingFrames = 0;
  std::string_view lastBusy;
  const auto hasRested = [&] {
    const auto& conditions = RestCondition::All();
    const auto busy = std::ranges::find_if(conditions, [](const RestCondition* each) { return !each->holds(); });
    if (busy == conditions.end()) return ++restingFrames > kFramesOfRest;
    lastBusy = (*busy)->name;
    restingFrames = 0;
    return false;
  };
  if (!TryUntil(hasRested, kPatience)) throw Error("waited {} s for {} to rest", kPatience, lastBusy);
}

void Driver::Tap(Vec2 point) {
  Drag(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  topics_.PlayerActs();
  InputFeed::Press(from);
  Step();
  // The comparison counts as 1 when the points differ, so a flick of 0 s still makes one move,
  // straight to `to`. A tap makes none: press, frame, release, frame.
  const std::int64_t frames = std::max<std::int64_t>(FramesIn(seconds), from != to);
  for (std::int64_t frame = 1; frame <= frames; ++frame) {
    InputFeed::Move(Lerp(from, to, static_cast<float>(frame) / frames));
    Step();
  }
  InputFeed::Release();
  Step();
}

void Driver::DeliverInput() {
  topics_.PlayerActs();
  Until(InputFeed::IsDrained, "the input to be taken");
}

void Driver::Quit() {
  application_.reset();
}

void Driver::Launch(const std::string& firstScene) {
  // Held from one run to the next, so that no other copy can start on the folder in between.
  std::optional<FolderLock> heldFolder;
  if (application_) heldFolder = application_->HandOverFolder();
  Quit();
  // Forgets what was published up to the end of the old run, so that `Claim` answers for the new
  // one.
  topics_.PlayerActs();
  application_.emplace(LaunchOptions{.dataFolder = options_.dataFolder,
                                     .seed = options_.seed,
                                     .pixelSize = options_.size,
                                     .firstScene = firstScene},
                       std::move(heldFolder));
  // Raised before the hooks run, so a hook already sees 1 at the first launch.
  ++launchCount_;
  for (const LaunchHook* hook : LaunchHook::All()) hook->run(*this);
  Step();
}

void Driver::AcceptExceptions() {
  acceptedExceptions_ = Diagnostics::ExceptionCount();
}

void Driver::AcceptMissing() {
  acceptedMissing_ = Diagnostics::Missing().size();
}

void Driver::CheckProblems() const {
  const std::vector<std::string>& missing = Diagnostics::Missing();
  // Only names past the accepted count are reported: with 2 accepted out of 5, the last 3. Missing
  // names are checked first, so exceptions go unmentioned when both are present.
  if (missing.size() > acceptedMissing_) {
    throw Error("missing: {}", fmt::join(missing.begin() + acceptedMissing_, missing.end(), ", "));
  }
  if (Diagnostics::ExceptionCount() > acceptedExceptions_) {
    throw Error("{} exceptions were caught; see the log", Diagnostics::ExceptionCount() - acceptedExceptions_);
  }
}

}  // namespace Drive
