#pragma once

#include <string_view>

namespace Pack {

/// How long a MIDI file's music lasts, closing rests included and the ringing of its last notes not.
double MidiSeconds(std::string_view midi);

}  // namespace Pack
