/*
 * Checks the layers and pieces that form connected areas on the board: jelly, chocolate, oil,
 * moveoil and foot cloth. Open lays a small board and starts collecting goal messages, Hit strikes
 * one grid for a chosen reason, and the tests then compare the cell's hit points and sprite, the
 * area's border pictures and the messages. An area is kept twice, as cells on the grids and as a
 * position list in its controller, and several tests check that both agree. Tests that need
 * falling pieces or the end of a turn open the level in play and wait for it to rest.
 */
#include "core/ConstDefine.h"
#include "drive/play/Player.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/CellReasons.h"
#include "match3/cells/areas/ChocolateCtrl.h"
#include "match3/cells/areas/FootClothCtrl.h"
#include "match3/cells/areas/JellyCtrl.h"
#include "match3/cells/areas/OilCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/cells/pieces/Cell_timer_bomb.h"
#include "match3/rules/goals/GoalMessage.h"
#include "support/game/FixtureLevels.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using enum EliminateReasonType;
using testing::ElementsAre;
using testing::IsEmpty;

// How long the tests wait for spreading chocolate to finish; after it the new grid must hold
// chocolate and be unlocked.
constexpr float kGrowth = 0.55f;
SpecialCtrlManager& Ctrls() {
  return *Managers::specialCtrlManager;
}

// The cell must have a skin with a sprite, as nothing here is checked for null.
std::string SpriteOf(const BaseCell& cell) {
  return cell.skin->transform->Get<SpriteRenderer>()->GetSprite()->name;
}

/// A layer matrix, the top row first, with `entry` at the given grids and 0 elsewhere.
std::string LayerText(std::string_view key, int rows, int columns, const std::vector<GridPosition>& at,
                      std::string_view entry) {
  // Rows are written from rows - 1 down to 0, because the level text starts at the top. For two
  // rows, two columns, the grid {0, 0} and entry "1", the lines are "0,0" and then "1,0".
  std::string text = fmt::format("[{}]\n", key);
  for (int row = rows - 1; row >= 0; --row) {
    for (int column = 0; column < columns; ++column) {
      text += std::ranges::count(at, GridPosition{row, column}) ? entry : "0";
      text += column + 1 < columns ? "," : "\n";
    }
  }
  return text + fmt::format("[{}]", key);
}

class AreasTest : public LevelTest {
protected:
  // Tests call this several times, once for each case. The list is emptied after the board is
  // made, so messages from the setup do not count, and the subscription goes to the level that is
  // current by then.
  void Open(const Sketch& sketch, bool play = false) {
    play ? Start(sketch) : Build(sketch);
    reports.clear();
    Bus::Subscribe(Managers::Level(), ConstDefine::Event_CellBeCollect, [this](const GoalMessage& message) {
      // A message without a goal type is noted as cell type and colour, such as "chocolate none";
      // otherwise the name of the goal type is noted, such as "footcloth_auto".
      reports.push_back(message.goalType == GoalType::none ? fmt::format("{} {}", message.cellType, message.color)
                                                           : EnumName(message.goalType));
    });
  }

  /// Jelly as the level would lay it. Levels with jelly hide bears under it, which are not the business here.
  static BaseCell& LayJelly(GridPosition pos, int hp) {
    // The jelly has to be entered both in the grid's own list and in the jelly area's positions,
    // as the two are kept apart. The position is added before the borders around it are updated,
    // so that they take the new jelly into account.
    auto* jelly = CellObjectPool::Instance().Spawn<BottomObstacleCell>(CellType::jelly, false);
    jelly->info.HP = hp;
    Grid& grid = CellActions::GridAt(pos);
    grid.fixedGrid.bottomCells.emplace_back(jelly);
    jelly->SetInBoard(grid.fixedGrid.transform);
    jelly->InitSkin(CellType::jelly, ColorType::none, hp);
    Ctrls().jellyCtrl().AddPos(pos);
    Ctrls().jellyCtrl().UpdateBordersAt(pos);
    return *jelly;
  }

  /// Whatever the grid's lock.
  static void Hit(GridPosition pos, EliminateReasonType type, ColorType color = ColorType::color4) {
    // Striking the grid directly leaves out matches and blasts, so a test sees the effect of one
    // reason alone.
    CellActions::GridAt(pos).BeTriggered({.reasonType = type, .color = color}, true);
  }

  // Counts what stands on the grids and not what the chocolate area lists, so a test can compare
  // the two.
  static int ChocolateOnBoard() {
    return static_cast<int>(std::ranges::count_if(Managers::board->AllGrids(), [](const Ref<Grid>& grid) {
      return grid->GetMiddleCellType() == CellType::chocolate;
    }));
  }

  // Goal messages in order of arrival since the last Open.
  std::vector<std::string> reports;
};

TEST(AreaBordersTest, EachCornerPointShowsWhatItsFourCellsMake) {
  // Below left, above left, below right, above right.
  const struct {
    // The sixteen rows are all the ways to fill four cells. An outer corner is named after the
    // corner of the single filled cell: with only the cell below left, the point is that cell's
    // upper right. An inner corner is named after the place of the missing cell.
    bool a, b, c, d;
    // The second name is used only where two filled cells meet diagonally, since such a point
    // needs a corner for each of them.
    TilePicture picture;
  } corners[] = {
      {false, false, false, false, {}},
      {true, false, false, false, {"out_corner_upright", {}}},
      {false, false, true, false, {"out_corner_upleft", {}}},
      {false, true, false, false, {"out_corner_downright", {}}},
      {false, false, false, true, {"out_corner_downleft", {}}},
      {true, false, true, false, {"side_up", {}}},
      {false, true, false, true, {"side_down", {}}},
      {false, false, true, true, {"side_left", {}}},
      {true, true, false, false, {"side_right", {}}},
      {true, false, false, true, {"out_corner_upright", "out_corner_downleft"}},
      {false, true, true, false, {"out_corner_downright", "out_corner_upleft"}},
      {false, true, true, true, {"inner_corner_downleft", {}}},
      {true, true, false, true, {"inner_corner_downright", {}}},
      {true, false, true, true, {"inner_corner_upleft", {}}},
      {true, true, true, false, {"inner_corner_upright", {}}},
      {true, true, true, true, {"center_solid", {}}},
  };
  for (const auto& [a, b, c, d, picture] : corners) {
    EXPECT_EQ(PictureOf(a, b, c, d), picture) << a << b << c << d;
  }
  // A border name is put together from the first text, the part and the second text; the solid
  // centre uses the third text as it is.
  EXPECT_EQ((AreaLook{"jelly", "1", "jelly1_1"}.Name("side_up")), "jelly_side_up1");
  EXPECT_EQ((AreaLook{"jelly", "1", "jelly1_1"}.Name("center_solid")), "jelly1_1");
}

TEST_F(AreasTest, EachAreaTakesItsReasonsAndIgnoresTheRest) {
  const struct {
    std::string_view code;
    std::string_view layer;
    CellType type;
    // The reasons that must cost the area a hit. Any reason not listed has to leave it at its full
    // two hits.
    Reasons takes;
  } kinds[] = {
      {".", "jelly", CellType::jelly, {color_match, line, bomb, same, butterfly, butterfly_end}},
      {"chocolate_2", "", CellType::chocolate, With(kPropHits, {color_around, lock_around})},
      {"2", "oil", CellType::oil, With(kPropHits, {color_match, color_around, same})},
      {"2", "moveoil", CellType::moveoil, With(kPropHits, {color_match, same})},
      // A piece that heeds matches beside it lets them through its bubble.
      {"factory_1", "moveoil", CellType::moveoil, With(kPropHits, {color_match, color_around, same})},
  };
  // One island for each reason.
  constexpr int kPerRow = 5, kRows = 7, kColumns = 9;
  // Islands lie on even rows and columns. Reason 7 gives 7 / 5 = 1 and 7 % 5 = 2, doubled to {2,
  // 4}. Seven rows and nine columns hold four rows of five islands, so a reason numbered 20 or
  // more would need a larger board.
  const auto islandOf = [](EliminateReasonType type) {
    return GridPosition{ToInt(type) / kPerRow, ToInt(type) % kPerRow} * 2;
  };
  std::vector<GridPosition> islands;
  for (const EliminateReasonType type : EnumValues<EliminateReasonType>()) islands.push_back(islandOf(type));

  for (const auto& [code, layer, type, takes] : kinds) {
    SCOPED_TRACE(fmt::format("{} under {}", code, type));
    // Holes between the islands keep a hit on one of them from touching the next.
    const std::string row = fmt::format("{0} x {0} x {0} x {0} x {0}", code), sea = "x x x x x x x x x";
    // Chocolate is itself the piece and has no layer, and jelly is laid by hand after opening, so
    // only oil and moveoil go into the level text.
    const bool isLevelLayer = !layer.empty() && layer != "jelly";
    Open({.rows = {row, sea, row, sea, row, sea, row},
          .screen = isLevelLayer ? LayerText(layer, kRows, kColumns, islands, "2") : ""});
    if (layer == "jelly") {
      for (const GridPosition pos : islands) LayJelly(pos, 2);
    }

    Reasons taken;
    for (const EliminateReasonType reason : EnumValues<EliminateReasonType>()) {
      // All reasons are tried on one board, each on its own island, so an earlier hit cannot
      // change a later result. Only color_around is given a colour.
      Hit(islandOf(reason), reason, reason == color_around ? ColorType::color4 : ColorType::none);
      const Ref<BaseCell> cell = At(islandOf(reason).row, islandOf(reason).column).GetCell(type);
      // Everything starts with two hits, so a cell that is gone or has fewer than two has taken
      // the reason.
      if (!cell || cell->info.HP < 2) taken.push_back(reason);
    }
    EXPECT_EQ(taken, takes);
  }
}

// Whatever removes a piece, the jelly under it is hit once, as by a plain match: even a wave that jelly ignores.
TEST_F(AreasTest, APieceRemovedForAnyReasonClearsOneLayerOfTheJellyUnderIt) {
  constexpr int kPerRow = 5;
  const auto islandOf = [](EliminateReasonType type) {
    return GridPosition{ToInt(type) / kPerRow, ToInt(type) % kPerRow} * 2;
  };
  const std::string row = "2 x 2 x 2 x 2 x 2", sea = "x x x x x x x x x";
  Open({.rows = {row, sea, row, sea, row, sea, row}});
  const Reasons reasons = EnumValues<EliminateReasonType>();
  // All the jelly is laid before the first hit, so no hit falls on an island that is not ready.
  for (const EliminateReasonType reason : reasons) LayJelly(islandOf(reason), 2);
  for (const EliminateReasonType reason : reasons) Hit(islandOf(reason), reason);
  Wait(1);

  for (const EliminateReasonType reason : reasons) {
    const Grid& grid = At(islandOf(reason).row, islandOf(reason).column);
    // These three reasons do not remove a plain piece, and a piece that stays also shields its
    // jelly.
    const bool stays = reason == color_around || reason == lock_around || reason == victory_reward;
    EXPECT_EQ(grid.GetMiddleCellType(), stays ? CellType::normal : CellType::none) << EnumName(reason);
    // One layer and not two: a reason that jelly takes directly must not count again when the
    // piece above goes.
    EXPECT_EQ(grid.GetJellyHp(), stays ? 2 : 1) << EnumName(reason);
  }
}

TEST_F(AreasTest, EachAreaShowsItsStagesDownToItsGoalMessage) {
  const struct {
    std::string_view code;
    std::string screen;
    CellType type;
    // Sprite names from full strength down to the last hit. Their number is also the number of
    // hits: oil laid with "5" shows oil2_4 first and oil2_0 last.
    std::vector<std::string> stages;
    std::string_view report;
  } kinds[] = {
      {".", "", CellType::jelly, {"jelly2_1", "jelly1_1"}, "jelly none"},
      {"chocolate_2", "", CellType::chocolate, {"chocolate2", "chocolate1"}, "chocolate none"},
      {"3",
       LayerText("oil", 1, 2, {{0, 0}}, "5"),
       CellType::oil,
       {"oil2_4", "oil2_3", "oil2_2", "oil2_1", "oil2_0"},
       "oil none"},
      {"3",
       LayerText("moveoil", 1, 2, {{0, 0}}, "3"),
       CellType::moveoil,
       {"moveoil3", "moveoil2", "moveoil1"},
       "moveoil none"},
  };
  constexpr GridPosition kCell{0, 0};
  for (const auto& [code, screen, type, stages, report] : kinds) {
    SCOPED_TRACE(fmt::format("{}", type));
    Open({.rows = {fmt::format("{} 1", code)}, .screen = screen});
    if (type == CellType::jelly) LayJelly(kCell, 2);

    std::vector<std::string> shown;
    // Each pass notes the sprite and then hits once, until the layer is gone from the grid. The
    // size check stops the loop if hits have no effect, and the check on reports makes sure that
    // nothing is announced before the last hit.
    while (const Ref<BaseCell> cell = At(0, 0).GetCell(type)) {
      shown.push_back(SpriteOf(*cell));
      ASSERT_LE(shown.size(), stages.size());
      EXPECT_THAT(reports, IsEmpty());
      Hit(kCell, type == CellType::chocolate ? bomb : line);
    }
    EXPECT_EQ(shown, stages);
    EXPECT_THAT(reports, ElementsAre(report));
  }
  // What lay over a piece leaves the piece standing.
  EXPECT_EQ(Rows()[0], "31");
}

TEST_F(AreasTest, TilesDrawEachCellsCornersAndCloseOverAGap) {
  Open({.rows = {"1 2 3", "3 1 2", "2 3 1"}, .screen = LayerText("oil", 3, 3, {{1, 1}, {0, 0}}, "1")});
  // A tile belongs to the point at the upper right of the grid it is named by. TileAt({1, 0})
  // looks at {1, 0}, {2, 0}, {1, 1} and {2, 1}; only {1, 1} has oil, below right of the point, so
  // its upper left corner is drawn.
  const AreaCtrl& oil = Ctrls().oilCtrl();
  // The lone cell in the middle: its four corners.
  EXPECT_EQ(oil.TileAt({1, 1}), (TilePicture{"out_corner_upright", {}}));
  EXPECT_EQ(oil.TileAt({1, 0}), (TilePicture{"out_corner_upleft", {}}));
  EXPECT_EQ(oil.TileAt({0, 1}), (TilePicture{"out_corner_downright", {}}));
  // It touches the cell at the board's corner only there, and that one draws beyond the board.
  EXPECT_EQ(oil.TileAt({0, 0}), (TilePicture{"out_corner_upright", "out_corner_downleft"}));
  // Points on the left and bottom edge of the board have index -1, so the area must answer for
  // positions outside the grids.
  EXPECT_EQ(oil.TileAt({-1, -1}), (TilePicture{"out_corner_downleft", {}}));

  Hit({1, 1}, color_match);
  // With the middle oil gone, the point they shared keeps only the corner of the cell at {0, 0}.
  EXPECT_EQ(oil.TileAt({0, 0}), (TilePicture{"out_corner_upright", {}}));
  EXPECT_EQ(oil.TileAt({1, 1}), TilePicture{});
  EXPECT_FALSE(oil.HasCarpet({1, 1}));
  EXPECT_EQ(Rows()[1], "312");
}

TEST_F(AreasTest, OilOrAChainOverNothingLeavesAGridThatPiecesFallInto) {
  for (const std::string_view layer : {"oil", "lock"}) {
    SCOPED_TRACE(layer);
    Open({.rows = {"1 2", ". 3"}, .screen = LayerText(layer, 2, 2, {{0, 0}}, "1")}, true);
    // While the layer lies there the grid counts as occupied, although it has no piece. Clearing
    // the layer must remove this moveGrid, or nothing could fall in.
    ASSERT_TRUE(At(0, 0).moveGrid);
    Hit({0, 0}, line);
    EXPECT_FALSE(At(0, 0).moveGrid);
    WaitForRest();
    EXPECT_TRUE(At(0, 0).GetMiddleCell());
  }
}

TEST_F(AreasTest, TimerBombUnderOilStopsButOneInABubbleCountsDown) {
  Open({.rows = {"timer_0_9 timer_1_9 2"},
        .screen = LayerText("oil", 1, 3, {{0, 0}}, "1") + LayerText("moveoil", 1, 3, {{0, 1}}, "1")});
  // The event is published by hand, twice, so the bomb in the bubble goes from 9 to 7 without any
  // move.
  Bus::Publish(ConstDefine::Event_OnAllFallDownComplete, 1);
  Bus::Publish(ConstDefine::Event_OnAllFallDownComplete, 1);
  EXPECT_EQ(dynamic_cast<Cell_timer_bomb&>(*At(0, 0).GetMiddleCell()).CountDown(), 9);
  EXPECT_EQ(dynamic_cast<Cell_timer_bomb&>(*At(0, 1).GetMiddleCell()).CountDown(), 7);
}

TEST_F(AreasTest, ChocolateGrowsOnceAfterADistantMatchAndNotAfterOneBesideIt) {
  // The match is made in the middle row, far to the right of the chocolate, and then right beside it.
  Open({.rows = {"1 2 1 2 1 2 1 2 1", "3 4 3 4 3 4 0 0 3", "chocolate_1 1 2 1 2 1 2 1 0"}}, true);
  // This brings a 0 down beside two others and makes 0 0 0 in columns 6 to 8 of row 1, while the
  // chocolate stands at {0, 0}. No hit reaches it, so it grows by one grid.
  Swap({1, 8}, {0, 8});
  WaitForRest();
  EXPECT_EQ(ChocolateOnBoard(), 2);
  EXPECT_EQ(Ctrls().chocolateCtrl().gplist.size(), 2u);
  EXPECT_THAT(reports, testing::Not(testing::Contains("chocolate none")));

  Open({.rows = {"1 2 1 2 1 2 1 2 1", "0 0 3 4 3 4 3 4 3", "chocolate_2 1 0 1 2 1 2 1 2"}}, true);
  // Here the three 0s fill columns 0 to 2 of row 1, right above the chocolate. It drops from two
  // hits to one and does not grow in that turn.
  Swap({1, 2}, {0, 2});
  WaitForRest();
  EXPECT_EQ(ChocolateOnBoard(), 1);
  EXPECT_EQ(At(0, 0).GetMiddleCell()->info.HP, 1);
}

TEST_F(AreasTest, GrowthTakesPlainPiecesFirstAndNeverGuardedOnes) {
  Open({.rows = {"B chocolate_1 F", "2 B 3"}, .screen = LayerText("oil", 2, 3, {{0, 0}}, "1")});
  ChocolateCtrl& chocolate = Ctrls().chocolateCtrl();
  // None of the three neighbours is a plain piece, so all three are offered. The fourth side lies
  // outside the board.
  EXPECT_THAT(chocolate.SpreadCandidates(chocolate.gplist),
              ElementsAre(GridPosition{0, 1}, GridPosition{1, 0}, GridPosition{1, 2}));

  At(1, 2).SetLockType(LockReasonType::eliminating);
  // Starting from {1, 1} and {0, 1}, the neighbours include {0, 0} under oil and {1, 2}, now
  // locked; both are passed over. Because {0, 2} is plain, the special piece at {1, 0} is no
  // longer offered.
  EXPECT_THAT(chocolate.SpreadCandidates({{1, 1}, {0, 1}}), ElementsAre(GridPosition{0, 2}));

  // The piece under new chocolate goes without a word; the new chocolate breaks at its first hit.
  chocolate.TryCreateChocolateAt({0, 2});
  Wait(kGrowth);
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_EQ(At(0, 2).GetMiddleCellType(), CellType::chocolate);
  EXPECT_FALSE(At(0, 2).IsLocked());
  Hit({0, 2}, magic_hammer);
  EXPECT_THAT(reports, ElementsAre("chocolate none"));
  EXPECT_FALSE(chocolate.HasCarpet({0, 2}));

  // A blast may empty the grid while the chocolate flows over it.
  chocolate.TryCreateChocolateAt({1, 2});
  At(1, 2).DespawnMoveGrid();
  Wait(kGrowth);
  EXPECT_EQ(At(1, 2).GetMiddleCellType(), CellType::chocolate);
  // The new chocolate must carry its real position even though the grid was emptied in the
  // meantime.
  EXPECT_EQ(At(1, 2).GetMiddleCell()->gridPos, (GridPosition{1, 2}));
}

TEST_F(AreasTest, AHitOnChocolateCostsItTheNextGrowthOnly) {
  Open({.rows = {"1 2 1", "chocolate_2 1 2"}}, true);
  ChocolateCtrl& chocolate = Ctrls().chocolateCtrl();
  // This takes one of the two hits and uses up the growth of the coming turn end. Calling
  // TurnEndDo directly then shows the two turn ends apart: the first adds nothing, the second adds
  // one chocolate.
  Hit({0, 0}, lock_around);
  Ctrls().TurnEndDo();
  Wait(kGrowth);
  EXPECT_EQ(ChocolateOnBoard(), 1);
  Ctrls().TurnEndDo();
  Wait(kGrowth);
  EXPECT_EQ(ChocolateOnBoard(), 2);
  EXPECT_TRUE(chocolate.CanSpread);
}

// A chocolate of more hits than its two stages lets go of its cell after each blast that hits it, as the last stage
// does, and looks as at two until it is down to one: at every seed, no lock waits for its safety release.
TEST_F(AreasTest, ChocolateOfManyHitsLetsGoOfItsCellAfterEveryBlast) {
  constexpr int kSeeds = 20;
  for (const int hits : {3, 7}) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
      SCOPED_TRACE(fmt::format("chocolate_{}, seed {}", hits, seed));
      // Seeded before opening, as the "*" pieces are drawn while the board is made.
      Random::Seed(seed);
      Open({.rows = {"* * * * *", "* F * * *", fmt::format("* B chocolate_{} * *", hits), "* * * * *"}}, true);
      Swap({1, 1}, {0, 1});
      EXPECT_NO_THROW(Run("check-board"));
      // Zero stands for a chocolate that is gone, so the checks below work whether or not it
      // survived the blast.
      const int left = At(1, 2).GetMiddleCellType() == CellType::chocolate ? At(1, 2).GetMiddleCell()->info.HP : 0;
      EXPECT_LT(left, hits);
      if (left > 1) {
        // From two hits upwards the sprite stays the same, so a chocolate that went from 7 to 6
        // still shows "chocolate2".
        EXPECT_EQ(SpriteOf(*At(1, 2).GetMiddleCell()), "chocolate2");
      }
      if (left > 0) Swap({2, 1}, {3, 1});
      EXPECT_NO_THROW(Run("check-board"));
    }
  }
}

TEST_F(AreasTest, ChocolateThatABottleHidJoinsTheArea) {
  Open({.rows = {"bottle 1"}, .screen = "[have1]chocolate_1,middle_null[have1]"});
  Hit({0, 0}, color_around, ColorType::color0);
  Hit({0, 0}, line);
  // The child appears only some time after the bottle has broken.
  Wait(1);
  EXPECT_EQ(At(0, 0).GetMiddleCellType(), CellType::chocolate);
  // The test never adds this chocolate to the area itself, so its place in the list and its border
  // must come from being revealed.
  EXPECT_TRUE(Ctrls().chocolateCtrl().HasCarpet({0, 0}));
  EXPECT_EQ(Ctrls().chocolateCtrl().TileAt({0, 0}), (TilePicture{"out_corner_upright", {}}));
  Hit({0, 0}, line);
  EXPECT_THAT(reports, ElementsAre("bottle none", "chocolate none"));
  EXPECT_EQ(Ctrls().chocolateCtrl().TileAt({0, 0}), TilePicture{});
}

TEST_F(AreasTest, ClothSpreadsOverAMatchThatTouchesItAndCountsEachNewGridOnce) {
  Open({.rows = {"1 2 0 2 3", "0 0 1 3 2"}, .screen = LayerText("footcloth", 2, 5, {{0, 0}, {1, 0}}, "1")}, true);
  FootClothCtrl& cloth = Ctrls().footClothCtrl();
  EXPECT_THAT(reports, IsEmpty());
  // Moves a 0 down to complete 0 0 0 in columns 0 to 2 of row 0. The match includes {0, 0}, which
  // has cloth, so cloth spreads to {0, 1} and {0, 2}.
  Swap({0, 2}, {1, 2});
  WaitForRest();
  EXPECT_TRUE(cloth.HasCarpet({0, 1}) && cloth.HasCarpet({0, 2}));
  // Falling pieces may make more matches and lay more cloth, so the messages are compared with the
  // growth of the list. The two cloths laid by the level are subtracted, as they are not reported.
  EXPECT_EQ(std::ranges::count(reports, "footcloth_auto"), static_cast<long>(cloth.gplist.size()) - 2);

  // Nothing takes cloth away.
  for (const EliminateReasonType reason : EnumValues<EliminateReasonType>()) Hit({0, 1}, reason);
  EXPECT_TRUE(cloth.HasCarpet({0, 1}));
  EXPECT_TRUE(At(0, 1).fixedGrid.GetCell(CellType::footcloth));
}

TEST_F(AreasTest, ClothPassesOverWhatRefusesItAndWhatItCoversAlready) {
  Open({.rows = {"1 2 stone_1 3 ."},
        .screen = LayerText("footcloth", 1, 5, {{0, 0}}, "1") + LayerText("oil", 1, 5, {{0, 1}}, "1")});
  FootClothCtrl& cloth = Ctrls().footClothCtrl();
  // In turn: already covered, under oil, a stone, a plain piece, an empty grid, the same grid
  // again, and a position off the board. Only {0, 3} and {0, 4} get cloth, which gives two
  // messages.
  cloth.CreateFootCloths({{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 4}, {1, 0}});
  EXPECT_THAT(cloth.gplist, ElementsAre(GridPosition{0, 0}, GridPosition{0, 3}, GridPosition{0, 4}));
  EXPECT_EQ(reports, std::vector<std::string>(2, "footcloth_auto"));
  EXPECT_FALSE(At(0, 1).fixedGrid.GetCell(CellType::footcloth) || At(0, 2).fixedGrid.GetCell(CellType::footcloth));
}

TEST_F(AreasTest, AreaLevelIsPlayedToItsEndWithTheListsMatchingTheBoard) {
  Start(FixtureLevels::Text(FixtureLevels::kAreas));
  EXPECT_EQ(Drive::Play(Game()), Drive::PlayResult::won);
  // Winning alone would not show a stale position left in a list, so both are checked for being
  // empty.
  EXPECT_TRUE(Ctrls().chocolateCtrl().gplist.empty() && Ctrls().oilCtrl().gplist.empty());
}

}  // namespace
}  // namespace Zorvik
