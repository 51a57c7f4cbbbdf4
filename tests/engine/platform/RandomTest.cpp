/*
 * Pins seeded random sources to known numbers, and checks the bounds of their ranges and the reach
 * of their shuffles.
 */
#include "engine/platform/Random.h"

#include <set>

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(RandomTest, ASeedGivesKnownNumbersWhateverTheOtherSourcesDo) {
  EXPECT_EQ(RandomSource(0).Next(), 0xE220A8397B1DCDAF);
  Random::Seed(7);
  const float first = Random::Value();
  // The two draws below must not move the source behind Value, or the repeated seed would lead to
  // another number.
  Random::Seed(7);
  Random::Cosmetic().Next();
  Random::Shuffler().Next();
  EXPECT_EQ(Random::Value(), first);
}

TEST(RandomTest, RangesLeaveOutTheirSecondBoundAndShufflesReachEveryOrder) {
  RandomSource source(1);
  std::set<int> rising, falling;
  std::set<std::string> orders;
  // The seed is fixed, so 200 rounds give the same 3 values and 3! = 6 orders on every run.
  for (int i = 0; i < 200; ++i) {
    rising.insert(source.Range(-1, 2));
    falling.insert(source.Range(2, -1));
    std::string letters = "abc";
    source.Shuffle(letters);
    orders.insert(letters);
  }
  EXPECT_THAT(rising, ElementsAre(-1, 0, 1));
  EXPECT_THAT(falling, ElementsAre(0, 1, 2));
  EXPECT_EQ(orders.size(), 6u);
  EXPECT_EQ(source.Range(5, 5), 5);
}

}  // namespace
}  // namespace Engine
