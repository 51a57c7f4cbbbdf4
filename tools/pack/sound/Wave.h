#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pack {

/// Stereo sound in memory. Levels are in decibels, with 0 for full scale.
class Wave {
public:
  static constexpr int kRate = 44100;

  /// From raw 32-bit floats, left and right in turn.
  static Wave FromRaw(std::string_view bytes);
  /// From the arguments of sox's `synth`.
  static Wave Synthesize(std::string_view arguments);

  /// Runs it through a chain of sox effects.
  void Apply(std::string_view effects);
  void Mix(const Wave& other, double delaySeconds);
  /// Lays what sounds after the end over the beginning, so that it repeats without a seam.
  void FoldIntoLoop(double seconds);
  void TrimSilentEnd();

  void SetPeak(double level);
  /// Brings its loudest stretch of that length to `level`, or as near as it goes without clipping.
  void SetLoudness(double level, double stretchSeconds);
  /// It too stops short of clipping.
  void Amplify(double gain);

  std::string EncodeOgg() const;

private:
  std::string_view Bytes() const;
  float Peak() const;
  void Scale(double factor);

  std::vector<float> samples_;
};

}  // namespace Pack
