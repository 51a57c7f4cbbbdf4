/*
 * Plays the same-colour piece's combinations, tapped line pieces and the three boosters on a 9 x 9
 * board, and checks what they clear, which goals they report and what they cost. Typically a test
 * starts a level, notes the moves left, hands its action to Listen and compares the hits and goals
 * gathered meanwhile. Boosters are armed through the input manager first, and the tap or swap that
 * follows says where they act. Expected cells come from the board's colour pattern, (column + 2 *
 * row) % 5.
 */
#include <map>
#include <optional>
#include <set>

#include <gmock/gmock.h>

#include "core/ConstDefine.h"
#include "economy/items/ItemManager.h"
#include "engine/platform/Random.h"
#include "engine/scene/Time.h"
#include "match3/board/Grid.h"
#include "match3/cells/EliminateReason.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/goals/GoalMessage.h"
#include "match3/rules/turn/StepManager.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

constexpr int kSide = 9;
/// Longer than the double same-colour blast and every piece that a combination makes takes to fire.
constexpr float kEffectTime = 6;

/// Past the double same-colour blast's wave, before it lets falling resume.
constexpr float kDoubleSameTime = 3.1f;

/// A single tap is taken once no second one has come in this time; an armed booster is applied then.
constexpr float kSingleTapWait = 0.2f;
/// From applying the hammer until it strikes.
constexpr float kHammerSwing = 0.8f;
// Widens the hammer's and the brush's time windows on both sides: the hammer's 0.2 + 0.8 = 1
// second becomes about 0.967 to 1.033.
constexpr float kFrame = 1 / 30.f;

using Cells = std::set<GridPosition>;

// Starts from all 81 positions; a position listed twice or off the board changes nothing more.
Cells WholeBoardWithout(std::initializer_list<GridPosition> gone) {
  Cells cells;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) cells.insert({row, column});
  }
  for (const GridPosition pos : gone) cells.erase(pos);
  return cells;
}

class SameAndBoostersTest : public LevelTest {
protected:
  Taken Listen(const std::function<void()>& move, float seconds = kEffectTime) {
    // The qualified name is needed, since this method hides the base one and would otherwise call
    // itself.
    return LevelTest::Listen(move, seconds);
  }

  static CellInputManager& Input() { return *Managers::cellInputManager; }
};

TEST_F(SameAndBoostersTest, TwoSameColourPiecesClearTheWholeBoardForOneMove) {
  Start(NineByNine({{{4, 3}, 'S'}, {{4, 4}, 'S'}}));
  const int moves = Managers::stepManager->LeftSteps();
  // Until the pair lets falling resume, after which new pieces may match.
  const Taken taken = Listen([&] { Swap({4, 3}, {4, 4}); }, kDoubleSameTime);
  // The 81 cells less the two swapped pieces.
  EXPECT_EQ(taken.plain.size(), 79u);
  EXPECT_THAT(taken.plain, testing::ContainerEq(WholeBoardWithout({{4, 3}, {4, 4}})));
  EXPECT_THAT(taken.goals, testing::ElementsAre(GoalType::tool_same_same));
  EXPECT_EQ(Managers::stepManager->LeftSteps(), moves - 1);
}

TEST_F(SameAndBoostersTest, SameColourWithAnotherPieceTurnsOneColourIntoThatPiece) {
  struct Case {
    const char* name;
    char partner;
    // Empty where the pair reports no goal of its own, as with the butterfly.
    std::optional<GoalType> pairGoal;
    GoalType fired;
  };
  const Case cases[] = {
      {"a row line", '-', GoalType::tool_same_line, GoalType::tool_line},
      {"a column line", '|', GoalType::tool_same_line, GoalType::tool_line},
      {"a bomb", 'B', GoalType::tool_same_bomb, GoalType::tool_bomb},
      {"a butterfly", 'F', std::nullopt, GoalType::tool_butterfly},
  };
  for (const Case& pair : cases) {
    Start(NineByNine({{{4, 3}, pair.partner}, {{4, 4}, 'S'}}));
    const int moves = Managers::stepManager->LeftSteps();
    // Falling is not held back during these six seconds, so refilled pieces can match and add
    // hits. The counts below are therefore lower bounds; the next test stops the falling and
    // checks exact cells.
    const Taken taken = Listen([&] { Swap({4, 3}, {4, 4}); });
    // Adding both pair goals also catches a pair that reports the wrong one besides its own.
    EXPECT_EQ(taken.goals.count(GoalType::tool_same_line) + taken.goals.count(GoalType::tool_same_bomb),
              pair.pairGoal ? 1u : 0u)
        << pair.name;
    if (pair.pairGoal) {
      EXPECT_EQ(taken.goals.count(*pair.pairGoal), 1u) << pair.name;
    }
    // Each of the most frequent colour's pieces becomes one and fires.
    EXPECT_GE(taken.goals.count(pair.fired), 10u) << pair.name;
    EXPECT_GE(taken.plain.size(), 10u) << pair.name;
    EXPECT_EQ(Managers::stepManager->LeftSteps(), moves - 1) << pair.name;
  }
}

// Colours 0, 2, 3 and 4 each keep 16 plain pieces beside the two special ones, and the lowest wins the tie. Each of
// its pieces becomes the partner's kind (a line of a random direction) and clears that piece's range.
TEST_F(SameAndBoostersTest, SameColourWithALineOrABombClearsEachNewPiecesRangeCellByCell) {
  constexpr std::uint64_t kSeed = 11;
  const GridPosition partnerAt{4, 3}, sameAt{4, 4};
  Cells colourZero;
  for (const GridPosition pos : WholeBoardWithout({partnerAt, sameAt})) {
    // The plain layout gives colour (column + 2 * row) % 5. The partner at (4,3) covers a piece of
    // colour 11 % 5 = 1, leaving 15 of those, and the same-colour piece at (4,4) covers one of
    // colour 12 % 5 = 2, leaving 16 of 17.
    if ((pos.column + 2 * pos.row) % 5 == 0) colourZero.insert(pos);
  }
  ASSERT_EQ(colourZero.size(), 16u);

  struct Case {
    char partner;
    GoalType pairGoal, fired;
  };
  for (const Case pair : {Case{'-', GoalType::tool_same_line, GoalType::tool_line},
                          Case{'B', GoalType::tool_same_bomb, GoalType::tool_bomb}}) {
    SCOPED_TRACE(pair.partner);
    Start(NineByNine({{partnerAt, pair.partner}, {sameAt, 'S'}}));
    // The directions of the new lines are random, and the check that both occur relies on a
    // repeatable draw.
    Random::Seed(kSeed);
    const int moves = Managers::stepManager->LeftSteps();
    std::map<GridPosition, CellType> became;
    const Taken taken = Listen([&] {
      Swap(partnerAt, sameAt);
      // The frames are stepped inside the listened action, because the new pieces exist only
      // briefly and have to be noted before they fire.
      for (int frame = 0; frame < kEffectTime * 60; ++frame) {
        // The pair lets falling resume while the last new pieces still go off.
        Managers::fallManager->SetFallable(false);
        Step();
        for (const GridPosition pos : colourZero) {
          const CellType type = At(pos.row, pos.column).GetMiddleCellType();
          // A new piece is seen in many frames; try_emplace keeps the first kind noted for its
          // position.
          if (IsTool(type)) became.try_emplace(pos, type);
        }
      }
    });

    ASSERT_EQ(became.size(), colourZero.size());
    Cells hit;
    std::set<CellType> kinds;
    for (const auto& [pos, type] : became) {
      kinds.insert(type);
      for (const GridPosition cell : WholeBoardWithout({partnerAt, sameAt})) {
        const int dr = cell.row - pos.row, dc = cell.column - pos.column;
        // A bomb reaches the 5 x 5 square without its corners: an offset of (1,2) gives 1 + 4 = 5
        // and is in, while (2,2) gives 8 and is out.
        const bool inRange = type == CellType::tool_bomb  ? dr * dr + dc * dc <= 5
                             : type == CellType::tool_row ? dr == 0
                                                          : dc == 0;
        // Positions of colour zero are left out, as they hold special pieces by then and count as
        // fired goals, not as plain hits.
        if (inRange && !colourZero.contains(cell)) hit.insert(cell);
      }
    }
    if (pair.partner == '-') {
      EXPECT_THAT(kinds, testing::ElementsAre(CellType::tool_row, CellType::tool_col));
    } else {
      EXPECT_THAT(kinds, testing::ElementsAre(CellType::tool_bomb));
    }
    EXPECT_THAT(taken.plain, testing::ContainerEq(hit));
    EXPECT_EQ(taken.goals.count(pair.pairGoal), 1u);
    EXPECT_EQ(taken.goals.count(pair.fired), colourZero.size());
    // One goal for the pair and 16 for the fired pieces, 17 in all, so nothing else may have gone
    // off.
    EXPECT_EQ(taken.goals.size(), colourZero.size() + 1);
    EXPECT_EQ(Managers::stepManager->LeftSteps(), moves - 1);
  }
}

TEST_F(SameAndBoostersTest, ASameColourPieceSwappedWithAPlainPieceTakesEveryPieceOfItsColour) {
  Start(NineByNine({{{4, 4}, 'S'}}));
  const int moves = Managers::stepManager->LeftSteps();
  constexpr int kColour = (4 + 2 * 5) % 5;  // of the piece at (5,4), which comes down onto (4,4)
  Cells colour;
  for (int row = 0; row < kSide; ++row) {
    for (int column = 0; column < kSide; ++column) {
      if ((column + 2 * row) % 5 == kColour) colour.insert({row, column});
    }
  }
  // The swap moves the chosen piece from (5,4) to (4,4), so its hit is expected there. The pattern
  // alone would give (4,4) colour 2 and leave it out.
  colour.erase({5, 4});
  colour.insert({4, 4});
  const Taken taken = Listen([&] { Swap({4, 4}, {5, 4}); });
  // A superset, because falling goes on and later matches may add hits.
  EXPECT_THAT(taken.plain, testing::IsSupersetOf(colour));
  EXPECT_EQ(Managers::stepManager->LeftSteps(), moves - 1);
}

TEST_F(SameAndBoostersTest, ADoubleTapWithNoMoveLeftFiresNothing) {
  Start(NineByNine({{{4, 4}, '-'}}));
  // The argument is a change, not a new total, so the negated remainder brings the moves to zero.
  Managers::stepManager->SetChangeStep(-Managers::stepManager->LeftSteps());
  ASSERT_EQ(Managers::stepManager->LeftSteps(), 0);
  const Taken taken = Listen([&] {
    TapCell({4, 4});
    // Well inside the 0.2 seconds that separate a double tap from two single ones.
    Wait(0.05f);
    TapCell({4, 4});
  });
  EXPECT_THAT(taken.goals, testing::IsEmpty());
  EXPECT_TRUE(At(4, 4).HasProp());
  EXPECT_EQ(Managers::stepManager->LeftSteps(), 0);
}

TEST_F(SameAndBoostersTest, AHandWhosePieceGoesWhileItReachesSpendsNothing) {
  Start(NineByNine({}));
  ItemManager::Instance().AddItemCount(ToInt(Item::Glove), 3, ItemChangeReason::UseProp, false, false);
  // Read after the three are added, so the stock left from elsewhere does not matter.
  const int items = ItemManager::Instance().GetItemCount(Item::Glove);
  std::vector<bool> told;
  Subscription telling = Bus::Subscribe(Managers::Level(), ConstDefine::Event_UseMagicHandComplete,
                                        [&](bool used) { told.push_back(used); });
  Input().UseMagicHand();
  Swap({4, 4}, {4, 5});
  // The piece is removed while the hand is still on its way, before the swap has taken place.
  At(4, 5).BeTriggered({.reasonType = EliminateReasonType::magic_hammer}, true);
  Wait(2);
  telling.Dispose();
  // Exactly one message must come, and its false says that the hand was not used, which is why the
  // item count stays the same.
  EXPECT_THAT(told, testing::ElementsAre(false));
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Glove), items);
  WaitForRest();
}

TEST_F(SameAndBoostersTest, OneTapSelectsALinePieceAndADoubleTapFiresItOutwardForAMove) {
  Start(NineByNine({{{4, 4}, '-'}}));
  const int moves = Managers::stepManager->LeftSteps();
  const Taken taken = Listen([&] {
    TapCell({4, 4});
    // Long after a second tap could have made it a double one.
    Wait(5 * kSingleTapWait);
    EXPECT_EQ(Managers::stepManager->LeftSteps(), moves) << "one tap only selects";
    EXPECT_TRUE(At(4, 4).HasProp());
    TapCell({4, 4});
    Wait(0.05f);
    TapCell({4, 4});
  });
  EXPECT_THAT(taken.goals, testing::ElementsAre(GoalType::tool_line));
  // The row's nine cells less the line piece itself.
  EXPECT_EQ(taken.plain.size(), 8u);
  EXPECT_EQ(Managers::stepManager->LeftSteps(), moves - 1);
  for (int distance = 1; distance <= 4; ++distance) {
    SCOPED_TRACE(distance);
    const GridPosition left{4, 4 - distance}, right{4, 4 + distance};
    // Both times must exist before they are read, since at() throws on a missing position.
    ASSERT_TRUE(taken.plainAt.contains(left) && taken.plainAt.contains(right));
    EXPECT_FLOAT_EQ(taken.plainAt.at(left), taken.plainAt.at(right));
    if (distance > 1) {
      // The cell one nearer on the left must have been hit earlier: at distance 2, (4,2) is
      // compared with (4,3). With equal times on both sides, this proves that the blast runs
      // outward.
      EXPECT_GT(taken.plainAt.at(left), taken.plainAt.at(GridPosition{4, 5 - distance}));
    }
  }
}

TEST_F(SameAndBoostersTest, EachBoosterSpendsItsItemOnceUsesNoMoveAndSaysSo) {
  struct Case {
    const char* name;
    Item item;
    Topic<bool> topic;
    std::function<void()> use;
    std::size_t plainHit;
    /// When the topic comes, in seconds after the tap or the swap is lifted.
    float toldFrom, toldBy;
    /// Whether it comes before the first hit, or with it.
    bool toldBeforeHit;
  };
  const Case cases[] = {
      {"the hammer", Item::Hammer, ConstDefine::Event_UseMagicHammerComplete,
       [this] {
         // Arming has to come before the tap, which would otherwise be an ordinary selection.
         Input().UseMagicHammer();
         TapCell({4, 4});
       },
       1, kSingleTapWait + kHammerSwing - kFrame, kSingleTapWait + kHammerSwing + kFrame, false},
      {"the brush", Item::Cross, ConstDefine::Event_UseMagicBombComplete,
       [this] {
         Input().UseMagicBomb();
         TapCell({4, 4});
       },
       17, kSingleTapWait - kFrame, kSingleTapWait + kFrame, true},
      {"the hand", Item::Glove, ConstDefine::Event_UseMagicHandComplete,
       [this] {
         Input().UseMagicHand();
         Swap({4, 4}, {4, 5});
       },
       0, 0.05f, 2, false},
  };
  for (const Case& booster : cases) {
    Start(NineByNine({}));
    ItemManager::Instance().AddItemCount(ToInt(booster.item), 3, ItemChangeReason::UseProp, false, false);
    const int items = ItemManager::Instance().GetItemCount(booster.item);
    const int moves = Managers::stepManager->LeftSteps();
    // Rows() lists the top row first, so board row 4 is at index 9 - 1 - 4 = 4.
    const char before = Rows()[kSide - 1 - 4][4];
    std::vector<bool> told;
    float toldAt = 0;
    Subscription telling = Bus::Subscribe(Managers::Level(), booster.topic, [&](bool used) {
      told.push_back(used);
      toldAt = Time::Now();
    });
    float usedAt = 0;
    const Taken taken = Listen(
        [&] {
          booster.use();
          // Taken after the action returns, so the delays are counted from the lifted finger and
          // not from the arming.
          usedAt = Time::Now();
        },
        4);
    telling.Dispose();
    EXPECT_THAT(told, testing::ElementsAre(true)) << booster.name;
    EXPECT_EQ(ItemManager::Instance().GetItemCount(booster.item), items - 1) << booster.name;
    EXPECT_EQ(Managers::stepManager->LeftSteps(), moves) << booster.name;
    EXPECT_EQ(taken.plain.size(), booster.plainHit) << booster.name;
    EXPECT_THAT(toldAt - usedAt, testing::AllOf(testing::Ge(booster.toldFrom), testing::Le(booster.toldBy)))
        << booster.name;
    // The hand hits nothing and has no first hit to compare with; only the brush claims to report
    // ahead of its hit.
    if (taken.firstPlainAt && booster.toldBeforeHit) {
      EXPECT_LT(toldAt, *taken.firstPlainAt) << booster.name;
    }
    if (booster.item == Item::Glove) {
      // The pieces at (4,4) and (4,5) have colours 2 and 3, so an unchanged character would mean
      // that the swap was undone. It has to last although it makes no match.
      EXPECT_NE(Rows()[kSide - 1 - 4][4], before) << "the hand swapped the pieces";
    }
  }
}

TEST_F(SameAndBoostersTest, LeavingTheLevelInTheMiddleOfAnEffectIsClean) {
  struct Case {
    const char* name;
    std::map<GridPosition, char> pieces;
    std::function<void()> start;
  };
  const Case cases[] = {
      {"two same-colour pieces",
       {{{4, 3}, 'S'}, {{4, 4}, 'S'}},
       [this] {
         Swap({4, 3}, {4, 4});
       }},
      {"a same-colour piece and a bomb",
       {{{4, 3}, 'B'}, {{4, 4}, 'S'}},
       [this] {
         Swap({4, 3}, {4, 4});
       }},
      {"a same-colour piece and a line",
       {{{4, 3}, '|'}, {{4, 4}, 'S'}},
       [this] {
         Swap({4, 3}, {4, 4});
       }},
      {"the hammer",
       {},
       [this] {
         Input().UseMagicHammer();
         TapCell({4, 4});
       }},
      {"the brush",
       {},
       [this] {
         Input().UseMagicBomb();
         TapCell({4, 4});
       }},
      {"the hand",
       {},
       [this] {
         Input().UseMagicHand();
         Swap({4, 4}, {4, 5});
       }},
  };
  // For the hammer these moments fall before the tap is taken, during the swing, around the strike
  // and after it.
  for (const float moment : {0.1f, 0.5f, 1.0f, 1.8f}) {
    for (const Case& effect : cases) {
      SCOPED_TRACE(effect.name);
      Start(NineByNine(effect.pieces));
      effect.start();
      Wait(moment);
      // Replaces the level while the effect may still be running.
      Build(NineByNine({}));
      // Gives any leftover timer or callback 81 frames to act on the new board. No expectation
      // follows: the test is passed by getting through them.
      Step(kSide * kSide);
    }
  }
}

TEST_F(SameAndBoostersTest, ASwapFromAnEmptyGridIsRefusedAndLocksNothing) {
  // The swap goes once towards a grid with a piece and once towards another empty one.
  for (const GridPosition onto : {GridPosition{4, 5}, GridPosition{4, 3}}) {
    Start(NineByNine({{{4, 4}, '.'}, {{4, 3}, '.'}}));
    // With falling on, pieces from above could fill the empty grids before the swap.
    Managers::fallManager->SetFallable(false);
    const int moves = Managers::stepManager->LeftSteps();
    const std::vector<std::string> before = Rows();
    Swap({4, 4}, onto);
    Wait(1);
    EXPECT_EQ(At(4, 4).GetLockType(), LockReasonType::none);
    EXPECT_EQ(At(onto.row, onto.column).GetLockType(), LockReasonType::none);
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(Managers::stepManager->LeftSteps(), moves);
    // Turned on again so that the holes fill and the board can settle before the next case.
    Managers::fallManager->SetFallable(true);
    WaitForRest();
  }
}

}  // namespace
}  // namespace Zorvik
