/*
 * Keeps stereo sound as floats and shapes it. Synthesis, effects and Ogg encoding are done by sox
 * through files in a scratch folder, while mixing, looping, trimming and levels are worked out in
 * memory. Samples alternate between left and right, so lengths and offsets come from
 * `SampleCount`, which counts whole pairs. Setting a level divides by the peak, so a silent wave
 * throws there.
 */
#include "pack/sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "pack/support/Files.h"
#include "pack/support/Process.h"

namespace Pack {
namespace {

constexpr std::size_t kChannels = 2;
constexpr double kMaxSeconds = 180;
/// Room for what an effect adds, since sox clips at full scale.
constexpr double kEffectHeadroom = -15;
/// Room for the encoder's overshoot.
constexpr double kCeiling = -1.5;
constexpr double kSilence = -60;
constexpr double kClosingFadeSeconds = 0.004;
// Must agree with `Wave::kRate`, `kChannels` and the `float` samples, as raw sound has no header
// to tell.
constexpr std::string_view kRawFormat = "-t f32 -r 44100 -c 2";
constexpr std::string_view kOggFormat = "-t ogg -C 4";

// Turns decibels into a factor: 0 gives 1, -20 gives 0.1 and -60 gives 0.001.
double Amplitude(double level) {
  return std::pow(10, level / 20);
}

std::size_t SampleCount(double seconds) {
  if (seconds < 0 || seconds > kMaxSeconds) throw Error("{} is not between 0 and {} seconds", seconds, kMaxSeconds);
  // Rounded before it is multiplied by the channels, so the count is always even and an offset
  // lands on a left sample. Half a second gives 22050 * 2 = 44100.
  return std::lround(seconds * Wave::kRate) * kChannels;
}

/// `input` is raw sound, or empty for none.
std::string RunSox(std::string_view input, std::string_view outputFormat, std::string_view effects) {
  const Scratch scratch;
  std::vector<std::string> command = {"sox", "-R", "-V1"};  // The same noise at every run; only errors printed.
  const auto addWords = [&](std::string_view text) {
    for (const std::string_view word : Engine::SplitWords(text)) command.emplace_back(word);
  };
  if (input.empty()) {
    addWords("-r 44100 -c 1 -n");
  } else {
    WriteFile(scratch / "in", input);
    // In sox, format options apply to the file named after them, so the order of these words
    // matters.
    addWords(kRawFormat);
    command.push_back(scratch / "in");
  }
  addWords(outputFormat);
  command.push_back(scratch / "out");
  addWords(effects);
  RunProgram(command);
  return ReadFile(scratch / "out");
}

}  // namespace

Wave Wave::FromRaw(std::string_view bytes) {
  Wave wave;
  // Bytes left over after the last whole float are dropped, and the copy below takes only as many
  // as fit.
  wave.samples_.resize(bytes.size() / sizeof(float));
  if (wave.samples_.empty()) throw Error("the sound has no length");
  std::memcpy(wave.samples_.data(), bytes.data(), wave.Bytes().size());
  return wave;
}

Wave Wave::Synthesize(std::string_view arguments) {
  const auto words = Engine::SplitWords(arguments);
  // With no length, sox would never stop.
  const auto seconds = words.empty() ? std::nullopt : Engine::ParseNumber<double>(words.front());
  // `SampleCount` also throws here for a length that is negative or above the limit, before sox is
  // started.
  if (!seconds || SampleCount(*seconds) == 0) throw Error("a synth starts with its length in seconds");
  return FromRaw(RunSox({}, kRawFormat, fmt::format("synth {}", arguments)));
}

void Wave::Apply(std::string_view effects) {
  if (Engine::Trim(effects).empty()) return;
  // The earlier level is lost, so callers set the level they want afterwards. Without effects, the
  // wave keeps its peak.
  SetPeak(kEffectHeadroom);
  *this = FromRaw(RunSox(Bytes(), kRawFormat, effects));
}

void Wave::Mix(const Wave& other, double delaySeconds) {
  const std::size_t start = SampleCount(delaySeconds);
  // Grows with silence if needed: one second mixed into another with a delay of 0.5 gives 1.5
  // seconds. Sums may pass full scale, since floats do not clip.
  samples_.resize(std::max(samples_.size(), start + other.samples_.size()));
  for (std::size_t i = 0; i < other.samples_.size(); ++i) samples_[start + i] += other.samples_[i];
}

void Wave::FoldIntoLoop(double seconds) {
  const std::size_t length = SampleCount(seconds);
  if (length == 0) throw Error("the loop has no length");
  // With a loop of 4 seconds, second 4.5 is added onto 0.5. The remainder lets a tail longer than
  // the loop wrap round several times, and the even length keeps left on left. A wave shorter than
  // the loop is filled up with silence.
  for (std::size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
  samples_.resize(length);
}

void Wave::TrimSilentEnd() {
  const double threshold = Peak() * Amplitude(kSilence);
  // Looks at both channels of the last pair. The loop stops at the loudest sample at the latest,
  // and `Peak` has already thrown for silence, so the wave never runs empty.
  while (std::max(std::abs(samples_.back()), std::abs(samples_.end()[-2])) < threshold) {
    samples_.resize(samples_.size() - kChannels);
  }
  // A wave that is cut off in mid-swing would click.
  const std::size_t fade = std::min(SampleCount(kClosingFadeSeconds), samples_.size());
  // Counts from the end: the very last sample is multiplied by 0, and earlier ones by ever more.
  // 0.004 seconds are 176 pairs, or 352 samples.
  for (std::size_t i = 0; i < fade; ++i) samples_.rbegin()[i] *= static_cast<float>(i) / fade;
}

void Wave::SetPeak(double level) {
  Scale(Amplitude(level) / Peak());
}

void Wave::SetLoudness(double level, double stretchSeconds) {
  const std::size_t stretch = std::min(SampleCount(stretchSeconds), samples_.size());
  double energy = 0, mostEnergy = 0;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    energy += samples_[i] * samples_[i];
    // Drops the sample that leaves the window, so `energy` covers the last `stretch` samples
    // without being summed anew each time.
    if (i >= stretch) energy -= samples_[i - stretch] * samples_[i - stretch];
    mostEnergy = std::max(mostEnergy, energy);
  }
  // The root of the mean energy is the stretch's effective level. If that is 0.05 and `level` is
  // -20, the factor would be 0.1 / 0.05 = 2, but a peak of 0.6 allows only 0.84 / 0.6 = 1.4, and
  // the smaller one is used.
  Scale(std::min(Amplitude(level) / std::sqrt(mostEnergy / stretch), Amplitude(kCeiling) / Peak()));
}

void Wave::Amplify(double gain) {
  Scale(std::min(Amplitude(gain), Amplitude(kCeiling) / Peak()));
}

std::string Wave::EncodeOgg() const {
  return RunSox(Bytes(), kOggFormat, {});
}

std::string_view Wave::Bytes() const {
  return {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)};
}

float Wave::Peak() const {
  float peak = 0;
  for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
  // Callers divide by the peak, so zero must not get out.
  if (peak == 0) throw Error("the sound is silent");
  return peak;
}

void Wave::Scale(double factor) {
  for (float& sample : samples_) sample *= static_cast<float>(factor);
}

}  // namespace Pack
