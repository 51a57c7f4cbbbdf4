#pragma once

#include "progress/recorders/Recorder.h"

namespace Zorvik::RecorderReactions {

/// What a change of that count sets off; null where nothing follows. `None` and values outside the enum have none.
Recorder::Reaction Of(RecorderType type);

/// The level that introduces each in-level booster: a use there does not count for its achievement.
inline constexpr int kHammerUnlockLevel = 7;
inline constexpr int kCrossUnlockLevel = 30;
inline constexpr int kGloveUnlockLevel = 35;

/// After this many fails in a row without an in-level booster, the boosters become cheaper.
inline constexpr int kFailsBeforePriceDrop = 3;
/// The combo sounds, played in turn through a level's normal matches.
inline constexpr int kComboSoundCount = 14;
/// More normal matches in one turn than this make the level's role smile.
inline constexpr int kMatchesBeforeSmile = 3;

}  // namespace Zorvik::RecorderReactions
