#pragma once

#include "characters/ApprearancePos.h"
#include "core/Prelude.h"
#include "engine/base/Enum.h"
#include "story/model/OptionType.h"

namespace Zorvik::StoryModel {

// How a line is presented.
ENGINE_ENUM(SayEffectType, None, Bubble, Shake, PhoneLetter, PhoneCall);
// What else a node does besides showing its line.
ENGINE_ENUM(NodeFunctionTag, None, SureChangeAppearance, PhoneVoice, OpenEyeEffect);

}  // namespace Zorvik::StoryModel
