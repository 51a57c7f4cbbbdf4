#pragma once

#include "core/Prelude.h"

namespace Zorvik::UI {

/// The player has gone to rate the game: remembered, reported and counted towards its achievement.
void RecordRating();

}  // namespace Zorvik::UI
