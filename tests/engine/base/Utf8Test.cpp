#include "engine/base/Utf8.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Utf8Test, CountsAndCutsByCharacters) {
  const std::string_view text = "aé∞😀z";
  EXPECT_EQ(Utf8::Decode(text), U"aé∞😀z");
  EXPECT_EQ(Utf8::Encode(U"aé∞😀z"), text);
  EXPECT_EQ(Utf8::Length(text), 5);
  EXPECT_EQ(Utf8::Substring(text, 2, 2), "∞😀");
  EXPECT_EQ(Utf8::Prefix(text, 99), text);
  EXPECT_TRUE(Utf8::IsValid("\uFFFD"));
}

TEST(Utf8Test, EachBadByteIsOneReplacementCharacter) {
  // A stray trail byte, a cut sequence, an overlong form, a surrogate, beyond the last character, no lead at all.
  for (const std::string bad : {"\x80", "\xE2\x88", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_FALSE(Utf8::IsValid(bad));
    EXPECT_EQ(Utf8::Decode(bad + "z"), std::u32string(bad.size(), Utf8::kReplacement) + U"z");
  }
}

}  // namespace
}  // namespace Engine
