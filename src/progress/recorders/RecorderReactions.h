#pragma once

#include "progress/recorders/Recorder.h"

namespace Zorvik::RecorderReactions {

/// What a change of that count sets off; null where nothing follows. `None` and values outside the enum have none.
Recorder::Reaction Of(RecorderType type);

/// After this many fails in a row without an in-level booster, the boosters become cheaper.
inline constexpr int kFailsBeforePriceDrop = 3;
/// The combo sounds, played in turn through a level's normal matches.
inline constexpr int kComboSoundCount = 14;
/// More normal matches in one turn than this make the level's role smile.
inline constexpr int kMatchesBeforeSmile = 3;

}  // namespace Zorvik::RecorderReactions
