#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

class Voice;

/// Plays one clip. It keeps its own time, by the frames' unscaled time, so the game runs the same with no sound device.
/// It stops when it is disabled or destroyed.
class AudioSource final : public Component {
public:
  /// Stops what was playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  void SetLoop(bool loop);
  bool IsLooping() const { return isLooping_; }
  /// From 0 to 1.
  void SetVolume(float volume);
  float Volume() const { return volume_; }

  /// From the start of the clip.
  void Play();
  void Stop();
  /// Takes a playing source back to the start of its clip.
  void Rewind();

  bool IsPlaying() const { return isPlaying_; }
  /// Seconds into the clip.
  float Position() const { return static_cast<float>(position_); }

private:
  void Update() override;
  void OnDisable() override { Stop(); }

  std::shared_ptr<AudioClip> clip_;
  std::shared_ptr<Voice> voice_;
  bool isLooping_ = false;
  bool isPlaying_ = false;
  float volume_ = 1;
  double position_ = 0;
};

}  // namespace Engine
