#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik::StoryModel {

// What a node asks the reader to choose.
ENGINE_ENUM(OptionType, None, Branch, Apprearance, SetName);

}  // namespace Zorvik::StoryModel
