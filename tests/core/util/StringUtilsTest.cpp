/*
 * Pins the string helpers by example, above all at their edges: empty text, empty separators,
 * malformed numbers and stray spaces. They need neither engine nor game, only a log capture to
 * tell logged failures from quiet ones.
 */
#include "core/util/StringUtils.h"

#include <gmock/gmock.h>

#include "support/engine/LogCapture.h"

namespace Zorvik::StringUtils {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(StringUtilsTest, JoinsAndFillsIn) {
  // In the FormatString case %12 means the twelfth argument, z, not the first one followed by a 2.
  const std::pair<std::string, std::string_view> cases[] = {
      {Fullname("Sound", "click"), "Sound/click"},
      {Fullname("Sound/", "click"), "Sound/click"},
      {Fullname("", "click"), "click"},
      {GetBracketsText(2, 5), "(2/5)"},
      {GetColor(5, RED), "[FF0000]5[-]"},
      {FormatString("%1 of %12 {}", "a", 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, "z"), "a of z {}"},
      {TransformString("a&nb&rc"), "a\nb c"},
      {GetMd5Str("abc"), "900150983CD24FB0D6963F7D28E17F72"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // Empty pieces are kept, including the one after a closing separator.
  EXPECT_THAT(StringSplit("a::::b::", "::"), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(StringSplit("ab", ""), ElementsAre("ab"));
  std::string padded = " a\tb \n";
  EraseSpaceOfString(padded);
  EXPECT_EQ(padded, "ab");
}

TEST(StringUtilsTest, EmptyTextIsMinusOneAndABadNumberALoggedZero) {
  LogCapture log;
  EXPECT_EQ(StringToInt(""), -1);
  // The same -1 as an unsigned 32-bit value.
  EXPECT_EQ(StringToUInt(""), UINT32_MAX);
  EXPECT_EQ(StringToInt(" -7\r"), -7);
  EXPECT_EQ(StringToLong("638397072000000001"), 638397072000000001);
  EXPECT_EQ(StringToVector3("1, 2.5,3"), Vec3(1, 2.5f, 3));
  EXPECT_EQ(Base64StringToInt(IntToBase64String(5)), 5);
  EXPECT_EQ(Base64StringToInt("?"), 0);
  EXPECT_EQ(StringToInt("12x"), 0);
  EXPECT_EQ(StringToUInt("-1"), 0u);
  // Just two entries: the unreadable Base64 text above gave its zero without logging.
  EXPECT_THAT(log.Take(), ElementsAre("Error  StringToInt error from 12x", "Error  StringToUInt error from -1"));
  EXPECT_TRUE(StringToBool(" tRue "));
  EXPECT_TRUE(IsNumber("05"));
  EXPECT_FALSE(IsNumber("+5"));
}

TEST(StringUtilsTest, LeadingIntTakesTheNumberATextBeginsWithAndQuietlyZeroForNone) {
  LogCapture log;
  EXPECT_EQ(LeadingInt("12x"), 12);
  EXPECT_EQ(LeadingInt("-3"), -3);
  EXPECT_EQ(LeadingInt(""), 0);
  // A leading space already means no number here, though StringToInt accepts one.
  EXPECT_EQ(LeadingInt(" 4"), 0);
  EXPECT_THAT(log.Take(), IsEmpty());
}

}  // namespace
}  // namespace Zorvik::StringUtils
