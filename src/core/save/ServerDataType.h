#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

// The kinds of save record. Each name is also its file's, so none may be respelt.
ENGINE_ENUM(ServerDataType, story, game, common, task, pay, item, book, role, sign, adjustDot, eliminate, recorder,
            heart, dataTrack, promotoion, levelGift, achievement);

}  // namespace Zorvik
