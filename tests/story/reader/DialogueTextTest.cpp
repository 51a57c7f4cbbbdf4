/*
 * Checks the reader's text helpers as plain functions: the tests hand over literal values and
 * compare what comes back, so no window, role or wallet is needed. They share no state and can run
 * in any order.
 */
#include "story/reader/DialogueText.h"

#include <gmock/gmock.h>

#include "story/reader/OptionItem.h"

namespace Zorvik::UI {
namespace {

TEST(DialogueTextTest, EveryNameMarkIsReplacedAndNothingElseIsRead) {
  EXPECT_EQ(ReplaceName("{name}, is that you, {name}?", "Lena"), "Lena, is that you, Lena?");
  EXPECT_EQ(ReplaceName("No mark here.", "Lena"), "No mark here.");
  // The inserted name is not searched again, so one that itself holds {name}, %s or {} comes out
  // letter for letter.
  EXPECT_EQ(ReplaceName("{name}", "{name} %s {}"), "{name} %s {}");
  EXPECT_EQ(ReplaceName("{nam", "Lena"), "{nam");
}

TEST(DialogueTextTest, TheGivenNameIsShownWithoutItsBlanksOrElseAsUnknown) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"Lena", "Hello, Lena!"}, {" Lena  ", "Hello, Lena!"}, {"", "Hello, Unknow!"}, {"   ", "Hello, Unknow!"}};
  for (const auto& [given, shown] : cases) EXPECT_EQ(WithGivenName("Hello, {name}!", given), shown) << given;
}

// A fixed step of 32 would turn ÷ into ×, and the capital of ÿ lies outside Latin-1. ß and ŉ have
// no simple one-character capital and stay; a broken byte becomes U+FFFD.
TEST(DialogueTextTest, TheNameTabUpperCasesLatinLettersBeyondAscii) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"Mira", "MIRA"},       {"Zoë", "ZOË"},     {"José María", "JOSÉ MARÍA"}, {"łucja ŽOFIE", "ŁUCJA ŽOFIE"},
      {"ÿ ß ÷ 7", "Ÿ ß ÷ 7"}, {"Őz ŉa", "ŐZ ŉA"}, {"\xff", "\xEF\xBF\xBD"}};
  for (const auto& [name, shown] : cases) EXPECT_EQ(UpperCase(name), shown) << name;
}

TEST(DialogueTextTest, TypingTakesAFifthOfASecondAndAtMostFourFifths) {
  EXPECT_FLOAT_EQ(TypingSeconds(0), 0.2f);
  // The values fit 0.006 seconds a character over the base: 0.2 + 10 * 0.006 = 0.26, and 100
  // characters just reach 0.8.
  EXPECT_FLOAT_EQ(TypingSeconds(10), 0.26f);
  EXPECT_FLOAT_EQ(TypingSeconds(100), 0.8f);
  EXPECT_FLOAT_EQ(TypingSeconds(200'000), 0.8f);
}

TEST(DialogueTextTest, TypedCharactersNeverOvershootNorCutTheLine) {
  EXPECT_EQ(TypedCharacters(0, 0.8f, 40), 0);
  EXPECT_EQ(TypedCharacters(0.4f, 0.8f, 40), 20);
  EXPECT_EQ(TypedCharacters(0.8f, 0.8f, 40), 40);
  EXPECT_EQ(TypedCharacters(5, 0.8f, 40), 40);
  // With a typing time of zero the whole line shows at once.
  EXPECT_EQ(TypedCharacters(0.1f, 0, 7), 7);
}

TEST(DialogueTextTest, BranchParametersNeedThreeWholeNumbers) {
  const auto params = ParseBranchParams("1030, 2,-1");
  ASSERT_TRUE(params);
  EXPECT_EQ(params->target, 1030);
  EXPECT_EQ(params->attribute, 2);
  EXPECT_EQ(params->amount, -1);
  for (const std::string_view bad : {"", "20", "20,0", "x,0,0", "20,,0", "20,0,1.5"}) {
    EXPECT_FALSE(ParseBranchParams(bad)) << bad;
  }
}

TEST(DialogueTextTest, TicketsPayAThirdOfTheDiamondsWhenTheChoiceAllowsIt) {
  EXPECT_EQ(TicketPrice(6, true), 2);
  // Thirds are rounded down: 5 / 3 gives 1, and 2 / 3 gives none.
  EXPECT_EQ(TicketPrice(5, true), 1);
  EXPECT_EQ(TicketPrice(2, true), 0);
  EXPECT_EQ(TicketPrice(9, false), 0);
}

}  // namespace
}  // namespace Zorvik::UI
