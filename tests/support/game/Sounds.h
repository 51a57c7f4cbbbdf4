#pragma once

#include <string_view>

#include "core/audio/AudioManager.h"

namespace Drive {

/// How many of the game's sources of that type are playing the clip of that name.
int Playing(std::string_view clip, Zorvik::AudioType type = Zorvik::AudioType::sound);

}  // namespace Drive
