#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text by characters. A byte that is no valid UTF-8 counts as one character, the replacement character.
namespace Engine::Utf8 {

constexpr char32_t kReplacement = U'\uFFFD';

/// Takes the first character off `text`, which must not be empty.
char32_t TakeFirst(std::string_view& text);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

int Length(std::string_view text);
/// The first `count` characters, or all when there are fewer.
std::string_view Prefix(std::string_view text, int count);
/// Up to `count` characters from the character `first` on.
std::string_view Substring(std::string_view text, int first, int count);
bool IsValid(std::string_view text);

}  // namespace Engine::Utf8
