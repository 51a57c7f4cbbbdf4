/*
 * Checks lazy matching, replacing and very long input.
 */
#include "engine/base/Regex.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(RegexTest, MatchesLazilyFromLeftToRightOnTextOfAnyLength) {
  const Regex command(R"(\[(.+?)\])");
  EXPECT_THAT(command.FindAll("a[é][b]c["), ElementsAre(ElementsAre("[é]", "é"), ElementsAre("[b]", "b")));
  EXPECT_EQ(command.Replace("a[é][b]c", "\\1"), "a\\1\\1c");
  // An empty match falls between characters, never inside the two bytes of é.
  EXPECT_EQ(Regex("x*").Replace("éa", "-"), "-é-a-");
  // A match this long would exhaust the stack of a matcher that recurses per character.
  EXPECT_TRUE(command.IsMatch("[" + std::string(1 << 20, 'a') + "]"));
  EXPECT_THROW(Regex("("), Error);
}

}  // namespace
}  // namespace Engine
