/*
 * Checks how a turn is graded and how its word of praise is drawn. Tier takes the counts of a
 * turn, while DrawWord notes in a map that the caller keeps which words each tier has used.
 */
#include "level/play/ComboPraise.h"

#include <set>

#include <gmock/gmock.h>

namespace Zorvik {
namespace {

struct TurnCase {
  int matches;
  int fired;
  int removed;
  int tier;
};

TEST(ComboPraiseTest, TheHighestTierThatATurnReachesIsPraised) {
  // The cases stand at the thresholds: 20 removed give no tier, 21 tier 0, 30 tier 1 and 31 tier
  // 2. Any one count is enough, as 8 fired lift 4 matches to tier 2.
  const TurnCase cases[] = {
      {5, 0, 28, 1}, {7, 0, 0, 1},  {8, 0, 0, 2}, {3, 0, 20, ComboPraise::kNoTier}, {0, 4, 0, 0}, {0, 0, 31, 2},
      {0, 0, 30, 1}, {0, 0, 21, 0}, {4, 8, 0, 2}, {0, 0, 0, ComboPraise::kNoTier},
  };
  for (const TurnCase& turn : cases) {
    EXPECT_EQ(ComboPraise::Tier(turn.matches, turn.fired, turn.removed), turn.tier)
        << turn.matches << " matches, " << turn.fired << " fired, " << turn.removed << " removed";
  }
}

TEST(ComboPraiseTest, NoWordRepeatsWithinACycle) {
  OrderedMap<int, std::vector<std::string>> used;
  std::set<std::string> cycle;
  for (int i = 0; i < 5; ++i) cycle.insert(ComboPraise::DrawWord(1, used));
  EXPECT_EQ(cycle.size(), 5u);

  // The top tier has two words: the third draw opens a new cycle.
  const std::string first = ComboPraise::DrawWord(2, used);
  const std::string second = ComboPraise::DrawWord(2, used);
  EXPECT_NE(first, second);
  ComboPraise::DrawWord(2, used);
  // The new cycle has forgotten the first two words and holds just the one drawn last.
  EXPECT_EQ(used[2].size(), 1u);
}

}  // namespace
}  // namespace Zorvik
