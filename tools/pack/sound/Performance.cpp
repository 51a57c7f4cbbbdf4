#include "pack/sound/Performance.h"

#include "pack/sound/Midi.h"
#include "pack/support/Files.h"
#include "pack/support/Process.h"

namespace Pack {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

/// The converter carries on after a fault and only prints it. A bar of the wrong length is one: it puts voices out of
/// step.
void RequireNoFaults(std::string_view report) {
  for (const std::string_view line : Engine::Split(report, '\n')) {
    if (line.starts_with("Error") || Engine::Contains(line, "time units while the time signature"))
      throw Error("{}", line);
  }
}

}  // namespace

Performance Performance::Of(std::string_view abc) {
  const Scratch scratch;
  const Path score = scratch / "score.abc", midi = scratch / "score.mid", raw = scratch / "score.raw";
  WriteFile(score, abc);
  RequireNoFaults(RunProgram({"abc2midi", score, "-o", midi}));
  if (!exists(midi)) throw Error("there is no tune: it starts with X: and its header ends with K:");
  if (!exists(Path(kSoundFont))) throw Error("{} is missing", kSoundFont);
  RunProgram({"fluidsynth", "--no-shell", "--no-midi-in", "--quiet", "--load-config=/dev/null", "--gain=0.3",
              fmt::format("--sample-rate={}", Wave::kRate), "-o", "synth.dynamic-sample-loading=1", "-o",
              "synth.lock-memory=0", "--audio-file-type=raw", "--audio-file-format=float", "--fast-render", raw,
              kSoundFont, midi});
  return {Wave::FromRaw(ReadFile(raw)), MidiSeconds(ReadFile(midi))};
}

}  // namespace Pack
