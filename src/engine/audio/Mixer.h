#pragma once

#include <memory>
#include <span>

#include "engine/audio/Voice.h"

/// Sums the voices for the sound device. Game code uses `AudioSource`.
namespace Engine::Mixer {

/// Without a device it logs that and stays closed.
void Open();
void Close();
bool IsOpen();

/// Plays it until it finishes.
void Add(std::shared_ptr<Voice> voice);

/// Fills a block with the voices' next samples, turned down as far as it takes for them not to clip.
void Mix(std::span<float> block);

}  // namespace Engine::Mixer
