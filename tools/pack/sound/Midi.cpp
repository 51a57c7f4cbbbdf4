/*
 * Works out how long a MIDI file lasts without playing it. `MidiSeconds` reads the header and
 * hands each further chunk to `ReadTrack`, which skips over notes, gives the track's last tick and
 * adds tempo changes to a map shared by all tracks. The time is then summed up tempo by tempo,
 * from the end back to the start.
 */
#include "pack/sound/Midi.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Error.h"

namespace Pack {
namespace {

constexpr int kMetaEvent = 0xFF;
constexpr int kSystemEvent = 0xF0;
constexpr int kTempoEvent = 0x51;
constexpr int kProgramChange = 0xC0;
constexpr int kChannelPressure = 0xD0;
constexpr int kHighBit = 0x80;
constexpr long kDefaultMicrosecondsPerBeat = 500'000;
/// Ends of tracks and changes of tempo come a few ticks late, so they are rounded to a sixteenth note.
constexpr long kStepsPerBeat = 4;

/// Microseconds per beat, by the tick from which they hold.
using Tempos = std::map<long, long>;

// Each read takes bytes off the front of a view, so the file's bytes must outlive it. Reading past
// the end throws in `Take`.
class Reader {
public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool IsAtEnd() const { return bytes_.empty(); }

  std::string_view Take(std::size_t count) {
    if (count > bytes_.size()) throw Engine::Error("the MIDI file is cut short");
    const std::string_view taken = bytes_.substr(0, count);
    bytes_.remove_prefix(count);
    return taken;
  }

  long Number(std::size_t byteCount) {
    long number = 0;
    // The highest byte comes first: 07 A1 20 gives 500000. `unsigned char` keeps bytes from 80 up
    // from turning negative.
    for (const unsigned char byte : Take(byteCount)) number = number << 8 | byte;
    return number;
  }

  long VariableNumber() {
    long number = 0;
    // Seven bits per byte, with the high bit set while more follow: 81 48 gives 1 * 128 + 72 =
    // 200. Starting with the high bit set makes the loop read at least one byte.
    for (long byte = kHighBit; byte & kHighBit; number = number << 7 | (byte & ~kHighBit)) byte = Number(1);
    return number;
  }

  Reader Chunk() {
    Take(4);
    return Reader(Take(Number(4)));
  }

private:
  std::string_view bytes_;
};

/// Gives the tick at which the track ends.
long ReadTrack(Reader track, Tempos& tempos) {
  long tick = 0, command = 0;
  while (!track.IsAtEnd()) {
    tick += track.VariableNumber();
    const long first = track.Number(1);
    if (first >= kSystemEvent) {
      // Only a meta event has a type byte before its length, so the second read must not happen
      // for others.
      const bool isTempo = first == kMetaEvent && track.Number(1) == kTempoEvent;
      const std::string_view data = track.Take(track.VariableNumber());
      if (isTempo) tempos[tick] = Reader(data).Number(3);
      continue;
    }
    // A byte without the high bit is already the first data byte of the previous command used
    // again, so one byte fewer is left to take.
    const bool repeatsCommand = first < kHighBit;
    if (!repeatsCommand) command = first & 0xF0;
    track.Take((command == kProgramChange || command == kChannelPressure ? 1 : 2) - repeatsCommand);
  }
  return tick;
}

}  // namespace

double MidiSeconds(std::string_view midi) {
  Reader file(midi);
  Reader header = file.Chunk();
  header.Take(4);
  const double ticksPerBeat = header.Number(2);
  Tempos tempos = {{0, kDefaultMicrosecondsPerBeat}};
  long end = 0;
  while (!file.IsAtEnd()) end = std::max(end, ReadTrack(file.Chunk(), tempos));

  // With 480 ticks per beat, tick 1925 is 4.01 beats and rounds to 4.
  const auto beatAt = [&](long tick) { return std::round(tick / ticksPerBeat * kStepsPerBeat) / kStepsPerBeat; };
  double lastBeat = beatAt(end);
  double microseconds = 0;
  // Each tempo holds from its own tick to that of the next. With 500000 from beat 0, 250000 from
  // beat 4 and the end at beat 8, this adds 1 and 2 seconds.
  for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo) {
    const double firstBeat = std::min(beatAt(tempo->first), lastBeat);
    microseconds += (lastBeat - firstBeat) * tempo->second;
    lastBeat = firstBeat;
  }
  return microseconds / 1e6;
}

}  // namespace Pack
