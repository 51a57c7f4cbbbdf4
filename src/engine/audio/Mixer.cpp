#include "engine/audio/Mixer.h"

#include <mutex>
#include <vector>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace Engine::Mixer {
namespace {

constexpr Uint16 kBlockFrames = 1024;
/// The part of the way back to full loudness that each sample makes: about a fifth of a second in all.
constexpr float kLimiterRecovery = 1.0f / (0.2f * Voice::kSampleRate * Voice::kChannels);

SDL_AudioDeviceID device = 0;

// The lock is held only to hand voices over, so the game never waits for the decoding.
std::mutex arrivalsMutex;
std::vector<std::shared_ptr<Voice>> arrivals;

// The mixing thread's own.
std::vector<std::shared_ptr<Voice>> voices;
float limiterGain = 1;

void Limit(std::span<float> block) {
  for (float& sample : block) {
    limiterGain = std::min(Lerp(limiterGain, 1.0f, kLimiterRecovery), 1 / std::max(std::abs(sample), 1.0f));
    sample *= limiterGain;
  }
}

void FillDevice(void*, Uint8* bytes, int size) {
  Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

void Open() {
  const SDL_AudioSpec format{.freq = Voice::kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = Voice::kChannels,
                             .samples = kBlockFrames,
                             .callback = &FillDevice};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    device = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
    if (IsOpen()) return SDL_PauseAudioDevice(device, false);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Log::Warning("Playing without sound: {}", SDL_GetError());
}

void Close() {
  if (IsOpen()) {
    SDL_CloseAudioDevice(std::exchange(device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  arrivals.clear();
  voices.clear();
  limiterGain = 1;
}

bool IsOpen() {
  return device != 0;
}

void Add(std::shared_ptr<Voice> voice) {
  const std::lock_guard lock(arrivalsMutex);
  arrivals.push_back(std::move(voice));
}

void Mix(std::span<float> block) {
  {
    const std::lock_guard lock(arrivalsMutex);
    voices.insert(voices.end(), arrivals.begin(), arrivals.end());
    arrivals.clear();
  }
  std::ranges::fill(block, 0);
  for (const auto& voice : voices) voice->MixInto(block);
  std::erase_if(voices, [](const auto& voice) { return voice->IsFinished(); });
  Limit(block);
}

}  // namespace Engine::Mixer
