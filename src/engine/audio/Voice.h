#pragma once

#include <atomic>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// One playing of a clip. The game's thread steers it; the mixer's thread decodes it, a little at a time.
class Voice {
public:
  static constexpr int kSampleRate = 44'100;
  static constexpr int kChannels = 2;

  Voice(std::shared_ptr<const AudioClip> clip, bool isLooping, float volume);
  ~Voice();

  void SetLoop(bool isLooping) { isLooping_ = isLooping; }
  void SetVolume(float volume) { volume_ = volume; }
  /// It fades out within the next block, where a plain cut would click.
  void Stop() { isStopping_ = true; }
  bool IsFinished() const { return isFinished_; }

  /// Adds its next samples to a block of interleaved ones.
  void MixInto(std::span<float> block);

private:
  class Decoder;

  std::shared_ptr<const AudioClip> clip_;
  std::unique_ptr<Decoder> decoder_;
  float gain_;
  std::atomic<float> volume_;
  std::atomic<bool> isLooping_;
  std::atomic<bool> isStopping_ = false;
  std::atomic<bool> isFinished_ = false;
};

}  // namespace Engine
