#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "support/game/FixtureLevels.h"

namespace Zorvik {
namespace {

/// Boards with cells that nothing enters: trays and pies that clash, codes that stand for no cell, and a column of
/// dead cells. Blasts lock the cells in their way, and a dead one must let go at once.
class DeadCellsRestTest : public testing::TestWithParam<int> {};

constexpr std::uint64_t kSeeds = 24;

// The player fails at any rest where a lock needed its safety release.
TEST_P(DeadCellsRestTest, EveryLockIsLetGoAtEverySeed) {
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    Drive::Driver game({.overlay = FixtureLevels::Folder(), .seed = seed});
    try {
      game.Run(fmt::format("board {}", GetParam()));
      game.Run("play 40");
      game.CheckProblems();
    } catch (const std::exception& error) {
      ADD_FAILURE() << "seed " << seed << ": " << error.what();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, DeadCellsRestTest,
                         testing::Values(FixtureLevels::kObstacles, FixtureLevels::kClashing,
                                         FixtureLevels::kDeadColumn));

}  // namespace
}  // namespace Zorvik
