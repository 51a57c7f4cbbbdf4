#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace Zorvik {

/// The praise for a good turn, by tier. Each word names a sprite and, after "sound_", a sound.
inline const std::array<std::vector<std::string_view>, 3> ComboResDict = {
    {{"combo1_word_beautiful", "combo1_word_fancy", "combo1_word_wonderful", "combo1_word_wow"},
     {"combo2_word_awesome", "combo2_word_bravo", "combo2_word_gorgeous", "combo2_word_stunning",
      "combo2_word_terrific"},
     {"combo3_word_brilliant", "combo3_word_oohlala"}}};

}  // namespace Zorvik
