#pragma once

#include <string_view>

#include "core/audio/AudioType.h"

// The usual requests to the `AudioManager`.
namespace Zorvik {

/// An effect by name. With `wait` it is not started over itself.
void PlaySound(std::string_view name, bool wait = true);
/// An effect by its identifier, which is its clip's name and its type.
void PlaySound(AudioType type, bool wait = true, float volume = 1);
/// The sound of a button.
void PlayClick();
void PlayMusic(std::string_view name, bool loop = true);

}  // namespace Zorvik
