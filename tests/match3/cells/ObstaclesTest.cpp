/*
 * Checks how obstacles of a single grid answer hits: which reasons they take, how their stages and
 * pictures go down, when they unlock the grid, what they report and what they reveal. Tables of
 * kinds share one loop, and rules peculiar to one obstacle have their own tests. Hit acts on a
 * grid whatever its lock, reports gather from the collection event, and Wait runs the time that
 * removals need before the board is read. Board row 0 is the last text row of a sketch.
 */
#include "match3/cells/ObstaclesTest.h"

#include "core/ConstDefine.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/CellReasons.h"
#include "match3/cells/large/MushroomCtrl.h"
#include "match3/cells/obstacles/Cell_stone.h"
#include "match3/cells/skins/SkeletonSkin.h"

namespace Zorvik {
namespace {

using enum EliminateReasonType;
using testing::ElementsAre;
using testing::IsEmpty;

// Follows the island board: a chain of one link on columns 0, 2, 4, 6 and 8 of the island rows,
// and a lone 0 for the rows between them.
constexpr std::string_view kChainsOnIslands =
    "[lock]1,0,1,0,1,0,1,0,1\n0\n1,0,1,0,1,0,1,0,1\n0\n1,0,1,0,1,0,1,0,1\n0\n1,0,1,0,1,0,1,0,1[lock]";

TEST_F(ObstaclesTest, EachKindTakesItsReasonsAndReportsItsLastStageOnce) {
  const struct {
    std::string_view code;
    std::string_view screen;
    /// The colour of every hit.
    ColorType color;
    // Must be in enum order, since it is compared with a list gathered in that order. With()
    // sorts; kPropHits used alone relies on the order it is written in.
    Reasons takes;
    std::string_view report;
    std::string_view goals = "[target_s5]999[target_s5]";
  } kinds[] = {
      // First, while the goal panel has room for their goals.
      {"stone_1", "", ColorType::color2, With(kPropHits, {color_around}), "stone", "[target_stone_0_auto]"},
      {"movestaticstone_1", "", ColorType::color1, With(kPropHits, {color_around}), "move_static_stone",
       "[target_move_static_stone_auto]"},
      {"movestaticstonerand_1", "", ColorType::color1, With(kPropHits, {color_around}), "move_static_stone_rand_auto",
       "[target_move_static_stone_rand_auto]"},
      {"stone_1", "", ColorType::color2, With(kPropHits, {color_around}), ""},
      {"stone_1", "", ColorType::none, kPropHits, ""},
      {"hardstone_1", "", ColorType::color2, kPropHits, "hard_stone"},
      {"colorstone_2_1", "", ColorType::color2, With(kPropHits, {color_around}), ""},
      {"colorstone_2_1", "", ColorType::color3, kPropHits, ""},
      {"movestaticstone_1", "", ColorType::color1, With(kPropHits, {color_around}), ""},
      {"movestaticstonerand_1", "", ColorType::color1, With(kPropHits, {color_around}), ""},
      // Ripe: only the burst that its controller sends takes it.
      {"mushroom_1", "", ColorType::color1, {mushroom}, "mushroom"},
      {"firefly_1", "", ColorType::color1, With(kPropHits, {color_around}), "firefly"},
      {"movestone_1", "", ColorType::color1, With(kPropHits, {color_around}), "move_stone"},
      {"hardmovestone_1", "", ColorType::color1, kPropHits, "hard_move_stone"},
      {"2", kChainsOnIslands, ColorType::color2, With(kPropHits, {color_match, same}), "lock_chain"},
  };
  // A board of islands, one for each reason.
  constexpr int kPerRow = 5;
  // Reason 7 gives 7 / 5 = 1 and 7 % 5 = 2, doubled to {2, 4}. Doubling leaves a gap on each side,
  // so a hit on one island has no neighbour to affect. The four island rows have room for 20
  // reasons.
  const auto islandOf = [](EliminateReasonType type) {
    return GridPosition{ToInt(type) / kPerRow, ToInt(type) % kPerRow} * 2;
  };
  const auto islandRow = [](std::string_view code) { return fmt::format("{0} x {0} x {0} x {0} x {0}", code); };

  for (const auto& [code, screen, color, takes, report, goals] : kinds) {
    SCOPED_TRACE(fmt::format("{} hit in {} for {}", code, color, goals));
    const std::string islands = islandRow(code), sea = "x x x x x x x x x";
    Open({.rows = {islands, sea, islands, sea, islands, sea, islands},
          .screen = std::string(screen),
          .goals = std::string(goals)});

    // The handles are taken before the hits and go dead when their cell is removed. The map is
    // ordered by reason, so the lists built from it are too.
    std::map<EliminateReasonType, Owner> uses;
    for (const EliminateReasonType type : EnumValues<EliminateReasonType>()) {
      uses.emplace(type, TopAt(islandOf(type)).Use());
      Hit(islandOf(type), type, color);
    }
    Wait(kLongestDeath);

    Reasons taken;
    for (const auto& [type, use] : uses) {
      if (!use.IsAlive()) taken.push_back(type);
    }
    EXPECT_EQ(taken, takes);
    // One report for each reason that was taken: seven prop hits and color_around make eight equal
    // entries. An empty name means that the kind must report nothing with these goals.
    EXPECT_EQ(reports, report.empty() ? std::vector<std::string>() : std::vector(takes.size(), std::string(report)));
  }
}

TEST_F(ObstaclesTest, StagesGoDownOneAHitAndOnlyTheLastRevealsTheChild) {
  // Each list holds the pictures after the first and second hit on a three-stage obstacle. The
  // third hit is sent separately, as it ends the obstacle.
  const struct {
    std::string_view code;
    std::vector<std::string> sprites;
    /// Between a stage and the next hit.
    LockReasonType lock;
  } kinds[] = {
      {"hardstone_3", {"hardstone2", "hardstone1"}, LockReasonType::none},
      {"colorstone_4_3", {"stone_color4_2", "stone_color4_1"}, LockReasonType::none},
      {"movestone_3", {"move_stone2", "move_stone1"}, LockReasonType::prop_range},
      {"hardmovestone_3", {"hard_move_stone2", "hard_move_stone1"}, LockReasonType::none},
  };
  for (const auto& [code, sprites, lock] : kinds) {
    SCOPED_TRACE(code);
    // Two children lie beneath the obstacle, and the bomb is the one expected to come out.
    Open({.rows = {std::string(code)}, .screen = "[have1]normal_1[have1][have2]bomb[have2]"});
    for (const std::string& sprite : sprites) {
      Hit(kCorner, line);
      EXPECT_EQ(SpriteOf(*CellAt(kCorner)), sprite);
      // Read directly after the hit. The kind that keeps its lock still takes the next one,
      // because Hit ignores locks.
      EXPECT_EQ(At(0, 0).GetLockType(), lock);
    }
    Hit(kCorner, line);
    EXPECT_TRUE(At(0, 0).IsLocked());
    Wait(kLongestDeath);
    EXPECT_THAT(Rows(), ElementsAre("B"));
    // The revealed child must know its grid, not just be shown there.
    EXPECT_EQ(CellAt(kCorner)->gridPos, kCorner);
  }
}

TEST_F(ObstaclesTest, DrawnStagesShowOneAHitAndTheLastBreaksUnderItsChild) {
  // A list has one look for the start and one after each hit but the last, so seven looks mean six
  // hits and then the breaking one. The big stone looks the same after its first hit, and the
  // drawing changes from the second.
  const struct {
    std::string_view code;
    /// From the start, after each hit.
    std::vector<std::string_view> looks;
    std::string_view broken;
  } kinds[] = {
      {"stone_7",
       {"spine_stone7", "spine_stone7", "spine_stone5", "spine_stone4", "spine_stone3", "spine_stone2",
        "spine_stone1_empty"},
       "spine_stone1_empty_to_0"},
      {"movestaticstone_5",
       {"spine_move_static_stone5", "spine_move_static_stone4", "spine_move_static_stone3", "spine_move_static_stone2",
        "spine_move_static_stone1_empty"},
       "spine_move_static_stone1_empty_to_0"},
  };
  // Has to outlast the change from one stage to the next, after which the resting look is read.
  constexpr float kLongestChange = 1.5f;
  for (const auto& [code, looks, broken] : kinds) {
    SCOPED_TRACE(code);
    Open({.rows = {std::string(code)}, .screen = "[have1]normal_1[have1][have2]bomb[have2]"});
    // The skin is captured once, so the look is still the obstacle's own after the last hit,
    // whichever cell the grid holds by then.
    const auto look = [skin = &dynamic_cast<const SkeletonSkin&>(*CellAt(kCorner)->skin)] {
      const auto entry = skin->skeleton->Current();
      return entry ? entry->Name() : std::string();
    };
    EXPECT_EQ(look(), looks.front());
    for (std::size_t hit = 1; hit < looks.size(); ++hit) {
      // Hit 1 is a match beside the stone and hit 2 a line, in turn, so both sorts are shown to
      // cost one stage.
      Hit(kCorner, hit % 2 == 0 ? line : color_around, ColorType::color3);
      EXPECT_EQ(At(0, 0).GetLockType(), LockReasonType::eliminating);
      Wait(kLongestChange);
      EXPECT_EQ(look(), looks[hit]) << hit;
    }
    Hit(kCorner, bomb);
    EXPECT_EQ(look(), broken);
    Wait(kLongestDeath);
    EXPECT_THAT(Rows(), ElementsAre("B"));
    EXPECT_THAT(reports, IsEmpty());
  }
}

TEST_F(ObstaclesTest, StoneThatHoldsAPuppyReportsItOnceAtItsLastStage) {
  Open({.rows = {"stone_3 x stone_1"}, .goals = "[target_stone_0_auto]"});
  ASSERT_EQ(Cell_stone::State(), 1);
  Hit(kCorner, bomb);
  // Bomb and match bring the three stages to 1 without a report: the puppy is counted with the
  // last stage only.
  Hit(kCorner, color_around, ColorType::color0);
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_EQ(CellAt(kCorner)->info.HP, 1);
  Hit(kCorner, line);
  // A second blast finds it dying and changes nothing.
  Hit(kCorner, line);
  EXPECT_THAT(reports, ElementsAre("stone"));
  // The puppy's run to the goal comes on top of the stone's own breaking, so both times are waited
  // for.
  Wait(Tuning().goalsFlyTime + kLongestDeath);
  EXPECT_EQ(Rows()[0][0], '.');
  // The other stone was never hit and keeps its stage.
  EXPECT_EQ(CellAt({0, 2})->info.HP, 1);
}

TEST_F(ObstaclesTest, ALastStageShowsWhatItHoldsFromTheStart) {
  const auto look = [this](GridPosition pos) {
    return dynamic_cast<const SkeletonSkin&>(*CellAt(pos)->skin).skeleton->Current()->Name();
  };
  // The same two cells are opened with goals for them and then without. Only the first board shows
  // something inside, and it does so before any hit.
  Open({.rows = {"stone_1 x movestaticstone_1"}, .goals = "[target_stone_0_auto][target_move_static_stone_auto]"});
  EXPECT_EQ(look(kCorner), "spine_stone1_dog");
  EXPECT_EQ(look({0, 2}), "spine_move_static_stone1_green");
  Open({.rows = {"stone_1 x movestaticstone_1"}});
  EXPECT_EQ(look(kCorner), "spine_stone1_empty");
  EXPECT_EQ(look({0, 2}), "spine_move_static_stone1_empty");
}

TEST_F(ObstaclesTest, PuppyWithNoGoalLeftToRunToGoesWithItsStone) {
  // The goal asks for one, but two stones hold a puppy. The first stone meets the goal, so the
  // second breaks with nowhere to send its own.
  Open({.rows = {"stone_1 x stone_1"}, .goals = "[target_stone_0]1[target_stone_0]"});
  Hit(kCorner, line);
  Wait(Tuning().goalsFlyTime + kLongestDeath);
  // Taken before the hit, so that the breaking animation can be read from the stone's skin
  // afterwards.
  const auto& stone = dynamic_cast<const SkeletonSkin&>(*CellAt({0, 2})->skin);
  Hit({0, 2}, line);
  EXPECT_EQ(stone.skeleton->Current()->Name(), "spine_stone1_dog_to_0");
  EXPECT_THAT(reports, ElementsAre("stone", "stone"));
  Wait(kLongestDeath);
  EXPECT_THAT(Rows(), ElementsAre(". ."));
}

TEST_F(ObstaclesTest, ChainBreaksALinkAHitAndShakesItsNeighboursButNotItsPiece) {
  // Only the middle piece is chained, with two links.
  Open({.rows = {"2 1 3"}, .screen = "[lock]0,2,0[lock]"});
  // A match on the chained piece costs a link, not the piece: 2 goes to 1 and the row still reads
  // 213.
  Hit({0, 1}, color_match);
  EXPECT_EQ(TopAt({0, 1}).info.HP, 1);
  EXPECT_THAT(Rows(), ElementsAre("213"));
  // A match beside the chain leaves the last link whole. If it counted, the report would have been
  // sent by this hit and the butterfly's would have found no chain.
  Hit({0, 1}, color_around, ColorType::color1);
  Hit({0, 1}, butterfly_end);
  EXPECT_THAT(reports, ElementsAre("lock_chain"));
  EXPECT_FALSE(At(0, 1).HasTopObstacle());
  EXPECT_THAT(Rows(), ElementsAre("213"));
}

TEST_F(ObstaclesTest, ChainWithMoreLinksThanPicturesStillLosesOneAHit) {
  Open({.rows = {"2 1 3"}, .screen = "[lock]0,2,0[lock]"});
  constexpr int kLinks = 5;
  // The stage is set directly, above what the chain was built with. Four hits then step through 4,
  // 3, 2 and 1 without a report, and the fifth removes the chain.
  TopAt({0, 1}).info.HP = kLinks;
  for (int left = kLinks - 1; left > 0; --left) {
    Hit({0, 1}, line);
    EXPECT_EQ(TopAt({0, 1}).info.HP, left);
  }
  EXPECT_THAT(reports, IsEmpty());
  Hit({0, 1}, line);
  EXPECT_THAT(reports, ElementsAre("lock_chain"));
  EXPECT_FALSE(At(0, 1).HasTopObstacle());
}

TEST_F(ObstaclesTest, EnergyTileLetsGoOfItsCellForEveryHitAndStays) {
  Open({.rows = {"1 2"}});
  Grid& grid = At(0, 0);
  // Swaps the piece for a bare energy tile with no controller behind it, so the answer to the hits
  // is the tile's own.
  CellObjectPool::Instance().DespawnCell(std::exchange(grid.moveGrid->middleCell, nullptr));
  grid.moveGrid->middleCell = CellObjectPool::Instance().Spawn<MiddleCell>(CellType::energy_bomb, false);
  for (const EliminateReasonType type : {color_match, same, pie, none}) {
    // Locked anew before each hit, as the hit before it has already released the grid.
    grid.SetLockType(LockReasonType::eliminating);
    Hit(kCorner, type);
    EXPECT_FALSE(grid.IsLocked()) << EnumName(type);
  }
  Wait(kLongestDeath);
  EXPECT_EQ(grid.GetMiddleCellType(), CellType::energy_bomb);
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(ObstaclesTest, FireflyBoxLetsOneOutAHitAndTheLastAtOnce) {
  Open({.rows = {"firefly_3"}});
  // Two hits in a row on a box of three. Their reports come later: none at once, both within 0.55
  // s.
  Hit(kCorner, line);
  Hit(kCorner, color_around, ColorType::color2);
  EXPECT_THAT(reports, IsEmpty());
  Wait(0.55f);
  EXPECT_EQ(reports.size(), 2);
  // The last one is reported inside the hit itself, with no wait: 2 + 1 = 3.
  Hit(kCorner, bomb);
  EXPECT_EQ(reports.size(), 3);
  Wait(kLongestDeath);
  EXPECT_THAT(Rows(), ElementsAre("."));
}

TEST_F(ObstaclesTest, MushroomsBurstTogetherAtTheFirstTurnEndWhenAllAreRipe) {
  Open({.rows = {"mushroom_2 x mushroom_1 x mushroom_3"}});
  const auto turnEnd = [] { Managers::specialCtrlManager->Mushrooms().TurnEndDo(); };
  // The stages start at 2, 1 and 3. This hit ripens the first, the line leaves the ripe second at
  // 1, and the match brings the third to 2. One mushroom is still unripe, so the turn's end bursts
  // none.
  Hit(kCorner, magic_bomb);
  Hit({0, 2}, line);
  EXPECT_EQ(CellAt({0, 2})->info.HP, 1);
  Hit({0, 4}, color_around, ColorType::color3);
  turnEnd();
  Wait(kLongestDeath);
  EXPECT_THAT(reports, IsEmpty());

  // The burst's own reason does not ripen a mushroom that still has stages to go. The bomb after
  // it does, from 2 to 1.
  Hit({0, 4}, mushroom);
  EXPECT_EQ(CellAt({0, 4})->info.HP, 2);
  Hit({0, 4}, bomb);
  turnEnd();
  // A second turn end before the burst is over must not send it again: three reports, not six.
  turnEnd();
  Wait(kLongestDeath);
  EXPECT_EQ(reports, std::vector<std::string>(3, "mushroom"));
  EXPECT_THAT(Rows(), ElementsAre(". . ."));
}

TEST_F(ObstaclesTest, LotusStaysOpenThroughTheTurnOfItsHitAndClosesAfterAQuietOne) {
  // A lotus grows only under another cell.
  Open({.rows = {"stone_1"}, .screen = "[have1]lotus_2[have1]"});
  // Breaks the stone, which uncovers the lotus. Stage 2 is the closed flower and stage 1 the open
  // one.
  Hit(kCorner, line);
  Wait(kLongestDeath);
  ASSERT_EQ(CellAt(kCorner)->Type(), CellType::lotus);
  const auto endTurn = [] { Bus::Publish(ConstDefine::Event_OnAllFallDownComplete, 1); };
  endTurn();
  Hit(kCorner, line);
  EXPECT_EQ(CellAt(kCorner)->info.HP, 1);
  // This turn contained the hit, so the flower stays at 1. The next turn has none, and it closes
  // back to 2.
  endTurn();
  EXPECT_EQ(CellAt(kCorner)->info.HP, 1);
  endTurn();
  EXPECT_EQ(CellAt(kCorner)->info.HP, 2);

  Hit(kCorner, line);
  // The line opens the flower again and the match beside it takes it, both within one turn, with
  // one report.
  Hit(kCorner, color_around, ColorType::color1);
  EXPECT_THAT(reports, ElementsAre("lotus"));
  EXPECT_EQ(Rows()[0][0], '.');
}

}  // namespace
}  // namespace Zorvik
