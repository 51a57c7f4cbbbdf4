/*
 * Cuts a curve's text into keys of time, raw value text and ease, whose values are views into the
 * text given.
 */
#include "engine/base/Curve.h"

namespace Engine {
namespace {

KeyText ParseKey(std::string_view text, Ease defaultEase) {
  KeyText key{.ease = defaultEase};
  if (const auto colon = text.find(':'); colon != std::string_view::npos) {
    ParseValue(text.substr(0, colon), key.time);
    text.remove_prefix(colon + 1);
  }
  key.value = Trim(text);
  // Only a last word that names an ease is cut off: "1.2 OutBack" leaves "1.2", while "1 2" stays
  // whole.
  if (const auto space = key.value.rfind(' '); space != std::string_view::npos) {
    if (const auto ease = ParseEnum<Ease>(key.value.substr(space + 1))) {
      key.ease = *ease;
      key.value = Trim(key.value.substr(0, space));
    }
  }
  return key;
}

}  // namespace

std::vector<KeyText> SplitKeys(std::string_view text, Ease defaultEase) {
  std::vector<KeyText> keys;
  for (const std::string_view item : Split(text, ',')) {
    if (!Trim(item).empty()) keys.push_back(ParseKey(item, defaultEase));
  }
  // Equal times pass, and make the value jump there.
  if (!std::ranges::is_sorted(keys, {}, &KeyText::time)) throw Error("the keys \"{}\" are not in time order", text);
  return keys;
}

}  // namespace Engine
