/*
 * Swaps special pieces on a nine by nine board and checks which plain pieces they take, which goal
 * messages they send, what the move costs and when the hits come. Disc, Lines and Without build
 * the expected sets of grids. A move then runs through Listen, which gathers what was taken in
 * all, or through Follow, which times each piece from the goal message while falling is off; some
 * tests step the frames themselves. Rows count from the bottom, so row 8 is the top of the board.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <gmock/gmock.h>

#include "core/ConstDefine.h"
#include "engine/scene/Time.h"
#include "match3/board/Grid.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/EliminateReason.h"
#include "match3/props/PropManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/goals/GoalMessage.h"
#include "match3/rules/turn/StepManager.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

constexpr int kSide = 9;
/// Longer than the slowest range takes to be hit.
constexpr float kEffectTime = 3;
/// After a swap, while the piece's die animation plays.
constexpr float kWhileFiring = 0.3f;

using Cells = std::set<GridPosition>;

/// The grids within a disc around a centre, the centre left out.
Cells Disc(GridPosition centre, int squaredRadius) {
  Cells cells;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      // Squared distances keep this in whole numbers. A squared radius of 5 reaches two grids
      // straight and (1, 2) aslant but not (2, 2), which gives 20 grids; near an edge the loops
      // over the board cut the disc off.
      const int dr = row - centre.row, dc = column - centre.column;
      if (dr * dr + dc * dc <= squaredRadius && (dr || dc)) cells.insert({row, column});
    }
  }
  return cells;
}

// Whole rows and columns as one set, so a grid where two of them cross counts once: one row and
// one column give 17 grids, not 18.
Cells Lines(std::initializer_list<int> rows, std::initializer_list<int> columns) {
  Cells cells;
  for (int i = 0; i < kSide; ++i) {
    for (const int row : rows) cells.insert({row, i});
    for (const int column : columns) cells.insert({i, column});
  }
  return cells;
}

// Works on its own copy, and a grid that is not in the set is passed over.
Cells Without(Cells cells, std::initializer_list<GridPosition> gone) {
  for (const GridPosition pos : gone) cells.erase(pos);
  return cells;
}

constexpr GridPosition kStone{kSide - 1, kSide - 1};

/// The top right piece a stone, and the level's only goal.
Sketch WithStoneGoal(Sketch sketch) {
  // The first row of a sketch is the top one, so its last piece stands at kStone. Just one
  // character is replaced, which needs that piece to have a one-character code.
  sketch.rows.front().replace(sketch.rows.front().size() - 1, 1, "stone_1");
  sketch.goals = "[target_stone_0_auto]";
  return sketch;
}

/// When each plain piece was taken, in seconds after the piece's own goal message.
struct Timeline {
  // Empty until the piece's goal message comes; the times in `taken` count from it.
  std::optional<double> fired;
  std::map<GridPosition, double> taken;
};

/// Two frames: a delayed call runs in the frame after it is due at the latest.
constexpr double kLateness = 2.0 / 60;

class SpecialPiecesTest : public LevelTest {
protected:
  // Hides the base method of the same name, so that the tests here all wait long enough for the
  // slowest effect.
  Taken Listen(const std::function<void()>& move) { return LevelTest::Listen(move, kEffectTime); }

  /// Follows the board frame by frame, while nothing falls, until `done` or a few seconds have passed.
  Timeline Follow(GoalType goal, const std::function<void()>& move, const std::function<void(double)>& everyFrame) {
    Timeline timeline;
    Subscription listening =
        Bus::Subscribe(Managers::Level(), ConstDefine::Event_CellBeCollect, [&](const GoalMessage& message) {
          // Only the first message of this goal starts the clock; a later one must not shift the
          // times.
          if (message.goalType == goal && !timeline.fired) timeline.fired = Time::Now();
          // A plain piece taken before the clock starts has no time to be measured from and is
          // dropped.
          if (message.cellType != CellType::normal || !timeline.fired) return;
          // The first hit on a grid stands, as try_emplace leaves an entry that is already there.
          if (const auto at = GridAt(message.position)) timeline.taken.try_emplace(*at, Time::Now() - *timeline.fired);
        });
    // With falling off, no new piece slides into an emptied grid, so a grid stands for the piece
    // that was there at the swap.
    Managers::fallManager->SetFallable(false);
    move();
    for (int frame = 0; frame < kEffectTime * 60; ++frame) {
      Step();
      if (timeline.fired) everyFrame(Time::Now() - *timeline.fired);
    }
    // Stop listening before pieces fall again, or matches made by the refill would enter the
    // timeline.
    listening.Dispose();
    Managers::fallManager->SetFallable(true);
    WaitForRest();
    return timeline;
  }
};

TEST_F(SpecialPiecesTest, EachPieceAndPairClearsItsRangeForOneMove) {
  struct Case {
    const char* name;
    std::map<GridPosition, char> pieces;
    GridPosition from, to;
    // The plain pieces alone: the grids of the special pieces are left out of it. The goals are a
    // multiset because a pair can send the same goal several times.
    Cells hit;
    std::multiset<GoalType> goals;
  };
  // A single piece fires from the grid it is swapped to: the row line going from (4, 4) to (5, 4)
  // clears row 5, less its own grid, so eight pieces. A pair fires around `to`, and both of its
  // grids are left out: a line with a bomb covers three rows and three columns, 45 grids, of which
  // 43 hold plain pieces.
  const Case cases[] = {
      {"a row line", {{{4, 4}, '-'}}, {4, 4}, {5, 4}, Without(Lines({5}, {}), {{5, 4}}), {GoalType::tool_line}},
      {"a column line", {{{4, 4}, '|'}}, {4, 4}, {4, 5}, Without(Lines({}, {5}), {{4, 5}}), {GoalType::tool_line}},
      {"a bomb", {{{4, 4}, 'B'}}, {4, 4}, {5, 4}, Disc({5, 4}, 5), {GoalType::tool_bomb}},
      {"two row lines",
       {{{4, 3}, '-'}, {{4, 4}, '-'}},
       {4, 3},
       {4, 4},
       Without(Lines({4}, {4}), {{4, 3}, {4, 4}}),
       {GoalType::tool_line_line, GoalType::tool_line, GoalType::tool_line}},
      {"a row and a column line",
       {{{4, 3}, '-'}, {{4, 4}, '|'}},
       {4, 3},
       {4, 4},
       Without(Lines({4}, {4}), {{4, 3}, {4, 4}}),
       {GoalType::tool_line_line, GoalType::tool_line, GoalType::tool_line}},
      {"a line onto a bomb",
       {{{4, 3}, '-'}, {{4, 4}, 'B'}},
       {4, 3},
       {4, 4},
       Without(Lines({3, 4, 5}, {3, 4, 5}), {{4, 3}, {4, 4}}),
       {GoalType::tool_bomb_line, GoalType::tool_line, GoalType::tool_line, GoalType::tool_line, GoalType::tool_line,
        GoalType::tool_line, GoalType::tool_line}},
      {"a bomb onto a line",
       {{{4, 3}, 'B'}, {{4, 4}, '|'}},
       {4, 3},
       {4, 4},
       Without(Lines({3, 4, 5}, {3, 4, 5}), {{4, 3}, {4, 4}}),
       {GoalType::tool_bomb_line, GoalType::tool_line, GoalType::tool_line, GoalType::tool_line, GoalType::tool_line,
        GoalType::tool_line, GoalType::tool_line}},
      {"two bombs",
       {{{4, 3}, 'B'}, {{4, 4}, 'B'}},
       {4, 3},
       {4, 4},
       Without(Disc({4, 4}, 10), {{4, 3}}),
       {GoalType::tool_bomb_bomb}},
  };
  for (const Case& move : cases) {
    Start(NineByNine(move.pieces));
    const int moves = Managers::stepManager->LeftSteps();
    const Taken taken = Listen([&] { Swap(move.from, move.to); });
    EXPECT_THAT(taken.plain, testing::ContainerEq(move.hit)) << move.name;
    EXPECT_THAT(taken.goals, testing::ContainerEq(move.goals)) << move.name;
    EXPECT_EQ(Managers::stepManager->LeftSteps(), moves - 1) << move.name;
  }
}

TEST_F(SpecialPiecesTest, APieceThatFiresIgnoresHitsThatIgnoreLocks) {
  for (const auto type : {EliminateReasonType::magic_hammer, EliminateReasonType::butterfly_end}) {
    Start(NineByNine({{{4, 4}, '-'}}));
    const Taken taken = Listen([&] {
      Swap({4, 4}, {5, 4});
      // The second hit has to come after the piece has begun to fire and before it is gone.
      Wait(kWhileFiring);
      At(5, 4).BeTriggered({.reasonType = type}, true);
    });
    // Firing twice would send a second tool_line, so exactly one message shows that the extra hit
    // did nothing.
    EXPECT_THAT(taken.goals, testing::ElementsAre(GoalType::tool_line)) << static_cast<int>(type);
    EXPECT_THAT(taken.plain, testing::ContainerEq(Without(Lines({5}, {}), {{5, 4}})));
  }
}

TEST_F(SpecialPiecesTest, ALineWalksOutwardBothWaysAtOnce) {
  Start(NineByNine({{{4, 4}, '-'}}));
  // Frame numbers rather than seconds, so that "at once" can be checked as the same frame exactly.
  std::map<GridPosition, int> frameOf;
  int frame = 0;
  Subscription listening =
      Bus::Subscribe(Managers::Level(), ConstDefine::Event_CellBeCollect, [&](const GoalMessage& message) {
        if (message.cellType != CellType::normal) return;
        if (const auto at = GridAt(message.position)) frameOf.try_emplace(*at, frame);
      });
  Managers::fallManager->SetFallable(false);
  Swap({4, 4}, {5, 4});
  for (; frame < 120; ++frame) Step();
  listening.Dispose();
  Managers::fallManager->SetFallable(true);

  // From column 4, four grids reach both edges of the board.
  for (int distance = 1; distance <= 4; ++distance) {
    SCOPED_TRACE(distance);
    const GridPosition left{5, 4 - distance}, right{5, 4 + distance};
    // Needed before the lookups below: operator[] would add a missing grid with frame 0, and two
    // missing grids would then compare as equal.
    ASSERT_TRUE(frameOf.contains(left) && frameOf.contains(right));
    EXPECT_EQ(frameOf[left], frameOf[right]);
    // The grid before distance 1 is the line's own, which has no entry. At distance 2, column 2 is
    // compared with column 3.
    if (distance > 1) {
      EXPECT_GT(frameOf[left], (frameOf[GridPosition{5, 5 - distance}]));
    }
  }
}

TEST_F(SpecialPiecesTest, AButterflyHitsItsSidesAndFliesToTheOnlyGoalBeforeTheTurnEnds) {
  Start(WithStoneGoal(NineByNine({{{0, 0}, 'F'}})));
  const int moves = Managers::stepManager->LeftSteps();

  const Taken taken = Listen([&] { Swap({0, 0}, {1, 0}); });
  // Its sides from (1, 0): the fourth lies off the board, and (0, 0) now holds the plain piece it
  // was swapped with.
  EXPECT_THAT(taken.plain, testing::ContainerEq(Cells{{0, 0}, {2, 0}, {1, 1}}));
  EXPECT_THAT(taken.goals, testing::ElementsAre(GoalType::tool_butterfly));
  EXPECT_FALSE(At(kStone.row, kStone.column).GetCell(CellType::stone));
  EXPECT_EQ(Managers::stepManager->LeftSteps(), moves - 1);
}

// The carrier takes the only goal; the other butterflies, finding none left, each take one plain piece at random.
TEST_F(SpecialPiecesTest, AButterflyPairCarriesItsPartnerToTheGoalAndSendsNoGoalMessage) {
  struct Case {
    char partner;
    Cells hit;
    std::multiset<GoalType> goals;
    // The most plain pieces that the butterflies left without a goal may add to `hit`.
    std::size_t strays;
  };
  // The pair fires at (0, 1): the grid to its left held the partner, and the one below is off the
  // board.
  const Cells sides{{0, 2}, {1, 1}};
  const auto andSides = [&](Cells cells) {
    cells.insert(sides.begin(), sides.end());
    return cells;
  };
  const Case cases[] = {
      {'-', andSides(Without(Lines({kStone.row}, {}), {kStone})), {GoalType::tool_line}, 1},
      {'B', andSides(Disc(kStone, 5)), {GoalType::tool_bomb}, 1},
      {'F', {{0, 2}, {1, 0}, {1, 1}, {1, 2}}, {}, 2},
  };
  for (const Case& pair : cases) {
    SCOPED_TRACE(pair.partner);
    Start(WithStoneGoal(NineByNine({{{0, 0}, pair.partner}, {{0, 1}, 'F'}})));
    const int moves = Managers::stepManager->LeftSteps();
    const Taken taken = Listen([&] { Swap({0, 0}, {0, 1}); });
    // The strays land at random, so the set can't be compared exactly. One may also pick a piece
    // that is in `hit` already, which is why their number is only an upper limit.
    EXPECT_THAT(taken.plain, testing::IsSupersetOf(pair.hit));
    EXPECT_LE(taken.plain.size(), pair.hit.size() + pair.strays);
    EXPECT_THAT(taken.goals, testing::ContainerEq(pair.goals));
    EXPECT_FALSE(At(kStone.row, kStone.column).GetCell(CellType::stone));
    EXPECT_EQ(Managers::stepManager->LeftSteps(), moves - 1);
  }
}

TEST_F(SpecialPiecesTest, LeavingTheLevelWhileAPieceGoesOffIsClean) {
  struct Case {
    std::map<GridPosition, char> pieces;
    float after;
  };
  // Each left while its walk, blast or flight is under way.
  const Case cases[] = {
      {{{{0, 0}, '-'}, {{0, 1}, '|'}}, 0.4f}, {{{{0, 0}, 'B'}, {{0, 1}, 'B'}}, 0.3f},
      {{{{0, 0}, '-'}, {{0, 1}, 'B'}}, 0.5f}, {{{{0, 0}, 'B'}, {{0, 1}, 'F'}}, 0.6f},
      {{{{0, 0}, 'F'}, {{0, 1}, 'F'}}, 0.8f},
  };
  for (const Case& move : cases) {
    Start(WithStoneGoal(NineByNine(move.pieces)));
    Swap({0, 0}, {0, 1});
    Wait(move.after);
    // If the effect were over by now, leaving would interrupt nothing. The next Start, in the loop
    // or after it, then replaces the level in mid-effect.
    ASSERT_TRUE(Managers::fallManager->IsSettling());
  }
  Start(NineByNine({}));
  WaitForRest();
  // A call left over from an earlier level would take pieces here, so the board must still be as
  // it was laid out. Rows() gives its rows without spaces.
  std::vector<std::string> rows = NineByNine({}).rows;
  for (std::string& row : rows) std::erase(row, ' ');
  EXPECT_THAT(Rows(), testing::ElementsAreArray(rows));
}

TEST_F(SpecialPiecesTest, TheTurnWaitsForAButterflyToLand) {
  Start(WithStoneGoal(NineByNine({{{0, 0}, 'F'}})));
  Swap({0, 0}, {1, 0});
  int frames = 0;
  while (At(kStone.row, kStone.column).GetCell(CellType::stone)) {
    ASSERT_TRUE(Managers::fallManager->IsSettling()) << "the turn ended after " << frames << " frames";
    // Ten seconds of frames, so that a butterfly that never lands fails the test instead of
    // hanging it.
    ASSERT_LT(++frames, 600) << "the butterfly never landed";
    Step();
  }
  EXPECT_GT(frames, 10) << "it flies rather than hits at once";
}

// Each grid of a blast waits for the blast, then a little more for each grid of distance from its centre.
TEST_F(SpecialPiecesTest, ABombGoesOffOnItsTimeline) {
  Start(NineByNine({{{4, 4}, 'B'}}));
  const GridPosition centre{5, 4};
  std::optional<double> removedAt;
  const Timeline timeline = Follow(
      GoalType::tool_bomb,
      [&] {
        Swap({4, 4}, centre);
      },
      [&](double now) {
        // Keeps the first frame at which the bomb is seen to be gone.
        if (!removedAt && !At(centre.row, centre.column).GetCell(CellType::tool_bomb)) removedAt = now;
      });

  ASSERT_TRUE(removedAt);
  EXPECT_NEAR(*removedAt, 0.1, kLateness) << "the piece goes before its boom";
  // All the grids of a disc of squared radius 5 without its centre.
  ASSERT_EQ(timeline.taken.size(), 20u);
  for (const auto& [pos, at] : timeline.taken) {
    SCOPED_TRACE(::testing::PrintToString(pos));
    // For (5, 6), two grids away, this is the delay plus twice the time for one grid; for (6, 6)
    // it is about 2.24 times.
    const double due = Tuning().BombTriggerCellsDelay + centre.GetEuclideanDistance(pos) * Tuning().ToolBoomOneGridTime;
    EXPECT_NEAR(at, due, kLateness);
  }
}

TEST_F(SpecialPiecesTest, AButterflyHitsItsSidesThenTakesOffAndHoldsItsTargetUntilItLands) {
  Start(WithStoneGoal(NineByNine({{{0, 0}, 'F'}})));
  const GridPosition centre{1, 0};
  std::vector<double> reservedAt;
  const Timeline timeline = Follow(
      GoalType::tool_butterfly,
      [&] {
        Swap({0, 0}, centre);
      },
      [&](double now) {
        if (Managers::propManager->HasSelectedByButterfly(kStone)) reservedAt.push_back(now);
      });

  EXPECT_THAT(timeline.taken, testing::SizeIs(3));
  for (const auto& [pos, at] : timeline.taken) {
    SCOPED_TRACE(::testing::PrintToString(pos));
    // All three sides are one grid away, so they share one due time.
    EXPECT_NEAR(at, Tuning().ButterflyTriggerCellsDelay + Tuning().ToolBoomOneGridTime, kLateness);
  }
  // Reserved from the first frame, without a break, until it lands well after its take-off delay.
  ASSERT_FALSE(reservedAt.empty());
  EXPECT_LT(reservedAt.front(), kLateness);
  EXPECT_GT(reservedAt.back(), Tuning().ButterflyTakeOffTimeDelay);
  // Samples one frame apart span one frame fewer than their count: 61 of them span a second. A
  // break in the reservation would make the span longer than the count allows.
  EXPECT_NEAR(reservedAt.back() - reservedAt.front(), (reservedAt.size() - 1) / 60.0, 1e-3);
  EXPECT_FALSE(At(kStone.row, kStone.column).GetCell(CellType::stone));
  EXPECT_FALSE(Managers::propManager->HasSelectedByButterfly());
}

}  // namespace
}  // namespace Zorvik
