#pragma once

#include <algorithm>
#include <vector>

#include "characters/ApprearancePos.h"
#include "core/Prelude.h"
#include "engine/base/Enum.h"
#include "story/model/OptionType.h"

namespace Zorvik::StoryModel {

// How a line is presented.
ENGINE_ENUM(SayEffectType, None, Bubble, Shake, PhoneLetter, PhoneCall);
// What else a node does besides showing its line.
ENGINE_ENUM(NodeFunctionTag, None, SureChangeAppearance, PhoneVoice, OpenEyeEffect);

/// Whether a number read from a script is one of the enum's values.
template <NamedEnum E>
bool IsDeclared(E value) {
  const std::vector<E> values = EnumValues<E>();
  return std::ranges::find(values, value) != values.end();
}

}  // namespace Zorvik::StoryModel
