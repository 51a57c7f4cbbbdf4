#pragma once

#include <string_view>

#include "pack/sound/Wave.h"

namespace Pack {

/// A tune in ABC notation, played on General MIDI instruments.
struct Performance {
  static Performance Of(std::string_view abc);

  Wave wave;
  /// As written; the wave rings on after that.
  double seconds = 0;
};

}  // namespace Pack
