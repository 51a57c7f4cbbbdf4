#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"

namespace Engine {
class Text;
}

namespace Zorvik::StoryFlow {

/// Seconds of real time over which a text of that many characters is typed.
float TypingSeconds(int characters);
/// Every "{name}" becomes the trimmed name the player gave the main role, or "Unknow" while there is none.
std::string WithPlayerName(std::string_view text);
/// Shows the text character by character, never a part of one.
Routine TypeOut(Ref<Text> label, std::string text);

}  // namespace Zorvik::StoryFlow
