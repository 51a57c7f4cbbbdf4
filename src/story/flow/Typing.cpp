/*
 * Types story text onto a label over a time that grows with its length, and puts the player's name
 * into script text.
 */
#include "story/flow/Typing.h"

#include <algorithm>
#include <cmath>

#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "engine/ui/text/Text.h"

namespace Zorvik::StoryFlow {
namespace {

constexpr float kShortestTyping = 0.2f;
constexpr float kLongerTyping = 0.6f;
constexpr float kLongText = 100.0f;
constexpr std::string_view kNameTag = "{name}";
constexpr std::string_view kNoName = "Unknow";

}  // namespace

// 50 characters take 0.2 + 0.6 × 0.5 = 0.5 seconds; from 100 on the clamp holds the time at 0.8.
float TypingSeconds(int characters) {
  return kShortestTyping + kLongerTyping * std::clamp(static_cast<float>(characters) / kLongText, 0.0f, 1.0f);
}

std::string WithPlayerName(std::string_view text) {
  const Ref<RoleObject> main = RoleManager::Instance().GetMainRole();
  const std::string shown = main ? main->ShownName() : std::string();
  const std::string_view name = Trim(shown);
  // The name is a view, so `shown` has to stay alive up to here. A name of spaces alone trims to
  // nothing and gets the fallback.
  return ReplaceAll(text, kNameTag, name.empty() ? kNoName : name);
}

Routine TypeOut(Ref<Text> label, std::string text) {
  label->SetText(text);
  const int characters = label->CharacterCount();
  const float seconds = TypingSeconds(characters);
  label->SetVisibleCharacters(0);
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
    label->SetVisibleCharacters(std::min(characters, static_cast<int>(std::floor(elapsed / seconds * characters))));
    co_await NextFrame();
  }
  // The last pass of the loop may stop short of the full count, so this reveals the rest.
  label->SetVisibleCharacters(Text::kAllCharacters);
}

}  // namespace Zorvik::StoryFlow
