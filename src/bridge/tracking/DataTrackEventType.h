#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

// The game-data events, sent by name. The story reader uses the level events too.
ENGINE_ENUM(DataTrackEventType, level_start, level_succ, level_fail, level_exit, coin_add, coin_use, ticket_add,
            ticket_use, props_add, props_use, bug_log, level_shuffle, local_feedback);

}  // namespace Zorvik
