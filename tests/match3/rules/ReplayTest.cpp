#include <gtest/gtest.h>

#include "drive/Driver.h"

namespace Zorvik {
namespace {

/// The topics of a few moves of the second level, played by a fresh game.
std::string TopicsOfAGame(std::uint64_t seed) {
  Drive::Driver game({.seed = seed});
  game.Run("level 2");
  game.Run("topics");
  game.Run("play 4");
  std::string topics = game.Run("topics").ToText();
  game.CheckProblems();
  return topics;
}

TEST(ReplayTest, TheSameSeedGivesTheSameTopics) {
  const std::string first = TopicsOfAGame(7);
  EXPECT_NE(first.find("AllFallDownComplete"), std::string::npos);
  EXPECT_EQ(TopicsOfAGame(7), first);
  EXPECT_NE(TopicsOfAGame(8), first);
}

}  // namespace
}  // namespace Zorvik
