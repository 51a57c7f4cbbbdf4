/*
 * Plays a clip by counting frame time itself and, when the mixer is open, handing it a Voice that
 * makes the sound; position and end come from the count, not from the voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Math.h"
#include "engine/scene/Time.h"

namespace Engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  isLooping_ = loop;
  if (voice_) voice_->SetLoop(loop);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  if (voice_) voice_->SetVolume(volume_);
}

void AudioSource::Play() {
  Stop();
  isPlaying_ = clip_ && clip_->length > 0 && IsActiveAndEnabled();
  if (!isPlaying_ || !Mixer::IsOpen()) return;
  // A stopped voice cannot be started again, so each start makes a new one.
  voice_ = std::make_shared<Voice>(clip_, isLooping_, volume_);
  Mixer::Add(voice_);
}

void AudioSource::Stop() {
  if (voice_) voice_->Stop();
  voice_.reset();
  isPlaying_ = false;
  position_ = 0;
}

void AudioSource::Rewind() {
  if (isPlaying_) Play();
}

void AudioSource::Update() {
  if (!isPlaying_) return;
  position_ += Time::UnscaledDelta();
  if (position_ < clip_->length) return;
  if (isLooping_) {
    // Keeps the overshoot: at 2.1 seconds into a clip of 2 the position becomes 0.1.
    position_ = std::fmod(position_, clip_->length);
  } else {
    voice_.reset();  // The device runs a little behind; the voice ends by itself.
    Stop();
  }
}

}  // namespace Engine
