/*
 * Checks the movable pieces: which hits remove, fire or change them, how long removal takes, and
 * what they report. It also covers eggs, bottles, factories, timer bombs, move labels, hints and
 * the pool that cells return to. The fixture builds a board, collects goal messages as text and
 * sends hits or turn ends directly, while Wait runs the delayed part. Cells are pooled, so handles
 * taken before a hit tell whether the piece went, and references to pooled cells are read again
 * after they are despawned. Board row 0 is the last text row of a sketch.
 */
#include "core/ConstDefine.h"
#include "engine/render/SpriteRenderer.h"
#include "level/EliminateManager.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/pieces/Cell_timer_bomb.h"
#include "match3/cells/pieces/Collectibles.h"
#include "match3/props/effects/GridHighLightPool.h"
#include "match3/rules/falling/RandomCellManager.h"
#include "match3/rules/goals/GoalMessage.h"
#include "match3/rules/matching/HintManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "match3/rules/turn/StepManager.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using enum EliminateReasonType;
using Reasons = std::vector<EliminateReasonType>;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr GridPosition kCorner{0, 0};
// Has to outlast the removal of a piece, since the tests read handles and rows straight after
// waiting this long.
constexpr float kLongestDeath = 0.7f;

// Keeps the order of EnumValues, so the result can be compared directly with lists gathered reason
// by reason. With an empty list it returns them all.
Reasons AllBut(const Reasons& left) {
  Reasons reasons = EnumValues<EliminateReasonType>();
  std::erase_if(reasons, [&](EliminateReasonType type) { return std::ranges::count(left, type) > 0; });
  return reasons;
}

// Unlike a bare type name, a report here carries the colour, as in "normal color2", unless the
// message names a goal; then the goal's name stands alone.
class PiecesTest : public LevelTest {
protected:
  void Open(const Sketch& sketch) {
    Build(sketch);
    // Cleared after the build, so that each board starts with an empty list even when a test opens
    // several.
    reports.clear();
    Bus::Subscribe(Managers::Level(), ConstDefine::Event_CellBeCollect, [this](const GoalMessage& message) {
      reports.push_back(message.goalType == GoalType::none ? fmt::format("{} {}", message.cellType, message.color)
                                                           : EnumName(message.goalType));
    });
  }

  /// Whatever the grid's lock.
  static void Hit(GridPosition pos, EliminateReasonType type, ColorType color = ColorType::none) {
    CellActions::GridAt(pos).BeTriggered({.reasonType = type, .color = color}, true);
  }
  static MiddleCell* CellAt(GridPosition pos) { return CellActions::MiddleCellAt(pos); }
  static Cell_timer_bomb& BombAt(GridPosition pos) { return dynamic_cast<Cell_timer_bomb&>(*CellAt(pos)); }
  static void EndTurn() { Bus::Publish(ConstDefine::Event_OnAllFallDownComplete, 1); }
  static std::string SpriteOf(Node& node) { return node.Get<SpriteRenderer>()->GetSprite()->name; }

  // Turns the egg in the corner into a chosen cell. The outcome is set after Open has built the
  // level and before the hit that hatches the egg. Being the only entry, as in
  // "[radio_tool_9]1[radio_tool_9]", it leaves nothing to chance.
  void Hatch(std::string_view eggOutcome) {
    Open({.rows = {"egg_1 2"}});
    Managers::randomCellManager->Init("", fmt::format("[{0}]1[{0}]", eggOutcome), "");
    Hit(kCorner, color_match);
    Wait(kLongestDeath);
  }

  std::vector<std::string> reports;
};

TEST_F(PiecesTest, EachKindTakesItsReasonsAndReportsItselfOnce) {
  // The bottle appears twice: unfilled it takes nothing, and after one fill the prop hits break
  // it. The factory's empty list means that no single reason removes it.
  const struct {
    std::string_view code;
    /// The matches beside it that bring it to its last stage.
    int fills;
    Reasons takes;
    std::string_view report;
  } kinds[] = {
      {"2", 0, AllBut({color_around, lock_around, victory_reward}), "normal color2"},
      {"egg_1", 0, AllBut({color_around, lock_around}), "egg color1"},
      {"luck_3", 0, AllBut({color_around, lock_around}), "luck color3"},
      {"timer_0_9", 0, AllBut({color_around, lock_around}), "timer_bomb color0"},
      {"transports_1", 0, {magic_hammer, reach_exit}, "collection1"},
      {"transports_2", 0, {magic_hammer, reach_exit}, "collection2"},
      {"bottle", 0, {}, ""},
      {"bottle", 1, {line, bomb, butterfly, butterfly_end, pie, full_bomb, magic_hammer}, "bottle none"},
      {"factory_1", 0, {}, ""},
  };
  // A board of islands, one for each reason.
  constexpr int kPerRow = 5;
  // Reason 13 gives 13 / 5 = 2 and 13 % 5 = 3, doubled to {4, 6}. The gaps keep each island out of
  // reach of its neighbours' matches.
  const auto islandOf = [](EliminateReasonType type) {
    return GridPosition{ToInt(type) / kPerRow, ToInt(type) % kPerRow} * 2;
  };

  for (const auto& [code, fills, takes, report] : kinds) {
    SCOPED_TRACE(fmt::format("{} after {} fills", code, fills));
    const std::string islands = fmt::format("{0} x {0} x {0} x {0} x {0}", code), sea = "x x x x x x x x x";
    Open({.rows = {islands, sea, islands, sea, islands, sea, islands}});

    // Handles are taken before any hit. As the map runs in enum order, the reasons in each row of
    // the table must be listed in that order too.
    std::map<EliminateReasonType, Owner> uses;
    for (const EliminateReasonType type : AllBut({})) {
      uses.emplace(type, CellAt(islandOf(type))->Use());
      for (int i = 0; i < fills; ++i) Hit(islandOf(type), color_around, ColorType::color4);
      Hit(islandOf(type), type);
      // A second hit finds it dying or gone.
      Hit(islandOf(type), type);
    }
    Wait(kLongestDeath);

    Reasons taken;
    for (const auto& [type, use] : uses) {
      if (!use.IsAlive()) taken.push_back(type);
    }
    EXPECT_EQ(taken, takes);
    // The size counts one report for each reason taken, although each piece was hit twice.
    EXPECT_EQ(reports, std::vector(takes.size(), std::string(report)));
  }
}

TEST_F(PiecesTest, BlastsTakeLongerToRemoveAPieceAndOnlyBlastsAndMergesLightItsGrid) {
  // byProp tells whether the piece is still there once the plain time has passed, and lit whether
  // its grid is highlighted. The two are independent: butterfly_end removes at plain speed but
  // lights the grid, while same does the opposite.
  const struct {
    EliminateReasonType reason;
    bool byProp;
    bool lit;
  } cases[] = {{color_match, false, false},
               {swap_or_double_click, false, false},
               {same, true, false},
               {pie, true, false},
               {magic_bomb, true, true},
               {line, true, true},
               {bomb, true, true},
               {butterfly, true, true},
               {butterfly_end, false, true},
               {color_combine_match, false, true},
               {color_combine_match_comboPos, false, true}};
  // The check below halfway between the two times tells them apart only if they differ enough, so
  // the gap is asserted first.
  const float plain = Tuning().NormalCellDieTime, byProp = Tuning().NormalCellByPropDieTime;
  ASSERT_GT(byProp - plain, 0.05f) << "the tuning no longer tells the two apart";
  // Highlights show only in play. The one spawn point stands apart, so nothing refills the islands.
  const std::string islands = "1 x 1 x 1 x 1 x 1", sea = "x x x x x x x x x";
  // The lone piece in the top right corner, row 5 and column 8, holds the spawn point.
  Start(Sketch{.rows = {"x x x x x x x x 2", islands, sea, islands, sea, islands}, .screen = "[new]5,8[new]"});
  // Case 7 gives row 7 / 5 * 2 = 2 and column 7 % 5 * 2 = 4, the middle of the second island row
  // from the bottom.
  const auto posOf = [](std::size_t i) {
    return GridPosition{static_cast<int>(i / 5) * 2, static_cast<int>(i % 5) * 2};
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) Hit(posOf(i), cases[i].reason);

  // With times of 0.2 and 0.4, for example, this looks at 0.3: plain removals are over and those
  // by a prop are not.
  Wait((plain + byProp) / 2);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(EnumName(cases[i].reason));
    EXPECT_EQ(CellAt(posOf(i)) != nullptr, cases[i].byProp);
    EXPECT_EQ(GridHighLightPool::Instance().ShownAt(posOf(i)) != nullptr, cases[i].lit);
  }
  Wait(byProp);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_FALSE(CellAt(posOf(i)));
}

TEST_F(PiecesTest, SpecialPiecesHandOverTheirReasonsAndCountOnceWhenTheyFire) {
  // Written in enum order, because the lists gathered below are compared with it element by
  // element. Taking reasons out through the lambda keeps that order.
  const Reasons kFires = {swap_or_double_click, line, bomb,      same,         butterfly,
                          butterfly_end,        pie,  full_bomb, magic_hammer, victory_reward};
  const auto without = [](Reasons reasons, const Reasons& left) {
    std::erase_if(reasons, [&](EliminateReasonType type) { return std::ranges::count(left, type) > 0; });
    return reasons;
  };
  // Two outcomes are told apart. A hit may reach the label without firing the piece, so a reason
  // can be missing from both lists, as color_combine_match_comboPos is for the bomb.
  const struct {
    std::string_view code;
    /// The hits that never reach the piece's label or its activation.
    Reasons ignores;
    Reasons fires;
    std::string_view report;
  } kinds[] = {
      {"-", {color_combine_match_comboPos, color_around, lock_around}, kFires, "tool_line"},
      {"|", {color_combine_match_comboPos, color_around, lock_around}, kFires, "tool_line"},
      {"B", {color_around, lock_around}, kFires, "tool_bomb"},
      {"F", {color_around, lock_around}, kFires, "tool_butterfly"},
      // Beside swappable pieces a tap does nothing, and a wave or a full bomb takes it away unfired.
      {"S",
       {color_around, swap_or_double_click, lock_around, pie, full_bomb},
       without(kFires, {swap_or_double_click, same}),
       "tool_same none"},
  };
  constexpr GridPosition kPiece{0, 1};
  constexpr int kLabelMoves = 5;

  for (const auto& [code, ignores, fires, report] : kinds) {
    SCOPED_TRACE(code);
    Reasons ignored, fired;
    for (const EliminateReasonType type : AllBut({})) {
      // A new board for each reason, so no earlier blast or spent label affects the next result.
      Open({.rows = {fmt::format("1 {} 2", code)}});
      MiddleCell& piece = *CellAt(kPiece);
      const Owner use = piece.Use();
      // The label serves as a probe: if the hit reaches it, the moves left rise by five.
      piece.collectCell = CellObjectPool::Instance().Spawn<CollectCell>(CellType::add_step5, true);
      const int moves = Managers::stepManager->LeftSteps();
      Hit(kPiece, type);
      // The repeated hit must give nothing more. Ten moves instead of five would fail the
      // comparison below and put the reason among the ignored ones.
      Hit(kPiece, type);
      Wait(3);
      if (Managers::stepManager->LeftSteps() != moves + kLabelMoves) ignored.push_back(type);
      if (!use.IsAlive()) fired.push_back(type);
      // A piece that is gone must have reported exactly once, and one that stayed not at all.
      EXPECT_EQ(std::ranges::count(reports, report), use.IsAlive() ? 0 : 1) << EnumName(type);
    }
    EXPECT_EQ(ignored, ignores);
    EXPECT_EQ(fired, fires);
  }
}

TEST_F(PiecesTest, SpecialPiecesIgnoreWhatHappensBesideThem) {
  Open({.rows = {"- | B F S"}});
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    Hit(grid->gridPosition, color_around, ColorType::color1);
    Hit(grid->gridPosition, lock_around);
    EXPECT_FALSE(grid->IsLocked());
  }
  Wait(kLongestDeath);
  EXPECT_THAT(Rows(), ElementsAre("-|BFS"));
  // The scale is back at, or never left, 1: a hit beside the piece starts no lasting change of its
  // size.
  EXPECT_EQ(At(0, 0).moveGrid->transform->LocalScale().x, 1);
}

TEST_F(PiecesTest, SpecialPiecesStayPutWhileTheBoardIsLocked) {
  Open({.rows = {"- | B F S"}});
  // The lock belongs to a shared manager, so it is lifted again before the checks and does not
  // carry over into later boards.
  EliminateManager::Instance().SetLockBoard(true);
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) Hit(grid->gridPosition, line);
  Wait(kLongestDeath);
  EliminateManager::Instance().SetLockBoard(false);
  EXPECT_THAT(Rows(), ElementsAre("-|BFS"));
  EXPECT_EQ(At(0, 0).moveGrid->transform->LocalScale().x, 1);
  EXPECT_FALSE(At(0, 0).IsLocked());
}

TEST_F(PiecesTest, LanternThatAWaveTakesWhileItFiresCountsOnce) {
  Open({.rows = {"S 1"}});
  // The hammer starts the firing, which reports only at its end. The wave then removes the piece
  // at once, in the middle of it.
  Hit(kCorner, magic_hammer);
  EXPECT_THAT(reports, IsEmpty());
  Hit(kCorner, pie);
  EXPECT_FALSE(CellAt(kCorner) || At(0, 0).IsLocked());
  // Waits past the moment when the interrupted firing would have completed, to catch a second
  // report.
  Wait(Tuning().SameCompleteDelay + kLongestDeath);
  EXPECT_EQ(std::ranges::count(reports, "tool_same none"), 1);
}

TEST_F(PiecesTest, TapFiresTheLanternOnlyWhereItCannotBeSwapped) {
  // With a swappable neighbour the tap leaves the grid unlocked. On the second board a bar stands
  // between the two grids, so no swap is possible and the lock shows that the firing has begun.
  Open({.rows = {"S 1"}});
  Hit(kCorner, swap_or_double_click);
  EXPECT_FALSE(At(0, 0).IsLocked());

  Open({.rows = {"S 1"}, .screen = "[bar]0,0,0,1[bar]"});
  Hit(kCorner, swap_or_double_click);
  EXPECT_TRUE(At(0, 0).IsLocked());
}

TEST_F(PiecesTest, BottleBreaksUnderTheColourItWasFilledWithAndRevealsItsFirstColourlessChild) {
  Open({.rows = {"bottle 1"}, .screen = "[have1]normal_2,middle_null[have1][have2]bomb,middle_null[have2]"});
  // The first match fills the bottle and fixes its colour, shown by the picture bottle0. The match
  // of color2 then does nothing, and the second of color0 breaks it.
  Hit(kCorner, color_around, ColorType::color0);
  EXPECT_EQ(SpriteOf(*CellAt(kCorner)->skin->transform), "bottle0");
  Hit(kCorner, color_around, ColorType::color2);
  EXPECT_THAT(reports, IsEmpty());

  Hit(kCorner, color_around, ColorType::color0);
  EXPECT_THAT(reports, ElementsAre("bottle none"));
  EXPECT_THAT(Rows(), ElementsAre("B1"));
  EXPECT_EQ(CellAt(kCorner)->gridPos, kCorner);
  // The revealed bomb and the piece beside it: the bottle went back to the pool and the coloured
  // child was not spawned as well.
  EXPECT_EQ(CellObjectPool::Instance().SpawnedCellCount(), 2);
}

TEST_F(PiecesTest, EveryThirdHitOnAFactoryRecoloursFourPieces) {
  Open({.rows = {"0 x 2 x 3 x 1", "factory_1 x 0 x 4 x 3"}});
  // Drops the first character of the bottom row, which is the factory's own, and counts the pieces
  // of color1.
  const auto greenPieces = [] { return std::ranges::count(Rows()[0] + Rows()[1].substr(1), '1'); };
  // Three hits of different sorts and still a single green piece, so not all of them count towards
  // the factory's three.
  Hit(kCorner, color_around);
  Hit(kCorner, color_around, ColorType::color3);
  Hit(kCorner, bomb);
  Wait(kLongestDeath);
  EXPECT_EQ(greenPieces(), 1);

  Hit(kCorner, line);
  // The recoloured pieces change only when what the factory throws has arrived, so the wait covers
  // its flight: 1 + 4 = 5 green ones.
  Wait(Tuning().factoryCreateCellMoveDuration + 0.05f);
  EXPECT_EQ(greenPieces(), 5);
  EXPECT_EQ(CellAt(kCorner)->info.HP, 3);
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(PiecesTest, HatchedTimerBombShowsItsNumberThroughTheTurnAndThenCounts) {
  Hatch("radio_bomb_timer_7");
  Node& number = *BombAt(kCorner).skin->transform->Find("CountDown");
  EXPECT_EQ(SpriteOf(number), "num7");
  // The turn in which the bomb hatched does not count. The next one takes the number from 7 to 6.
  EndTurn();
  EXPECT_EQ(SpriteOf(number), "num7");
  EndTurn();
  EXPECT_EQ(SpriteOf(number), "num6");
}

TEST_F(PiecesTest, LabelGivesFiveMovesOnceAndNeverComesBackWithAPooledPiece) {
  Hatch("radio_tool_9");
  const int moves = Managers::stepManager->LeftSteps();
  Hit(kCorner, line);
  // The second hit finds the label already spent, so the gain stays at five moves.
  Hit(kCorner, line);
  EXPECT_EQ(Managers::stepManager->LeftSteps(), moves + 5);

  Hatch("radio_tool_9");
  MiddleCell& piece = *CellAt(kCorner);
  // Both references are taken before the despawn. The pool keeps its objects, so they can still be
  // asked afterwards whether the label was let go.
  const CollectCell& label = *piece.collectCell;
  Managers::board->GetGrid(kCorner)->DespawnMoveGridAndCell();
  EXPECT_FALSE(piece.collectCell || label.IsSpawned());
  // The label's node must leave the piece's skin too, or the next user of the pooled piece would
  // show it.
  EXPECT_EQ(piece.skin->transform->ChildCount(), 0);

  reports.clear();
  // A collectible made outside the pool and the board reports itself when triggered, without
  // needing a grid.
  Cell_collect_type1(CellInfo{}).BeTriggered({}, kCorner);
  EXPECT_THAT(reports, ElementsAre("collect_type1 none"));
}

TEST_F(PiecesTest, TimerBombCountsWhereverItMovesButNotUnderOil) {
  Open({.rows = {"timer_0_9 1 timer_2_33"}});
  TopObstacleCell oil(*CellProperties().GetInfo(CellType::oil));
  At(0, 2).moveGrid->AddTopObstacle(oil);
  Cell_timer_bomb& moved = BombAt(kCorner);
  // The bomb changes places with its neighbour without a match. Its countdown has to follow the
  // piece: 9 - 1 = 8 at the new grid, while the oiled one stays at 33.
  Managers::board->ExchangeMoveGridData(kCorner, {0, 1});
  EndTurn();
  EXPECT_EQ(moved.CountDown(), 8);
  EXPECT_EQ(BombAt({0, 2}).CountDown(), 33);

  // Buying moves lengthens both countdowns, oil or not. One goes from 8 to 13, the other from 33
  // to 35 and not to 38.
  Bus::Publish(ConstDefine::Event_BuyStep, 0);
  EXPECT_EQ(moved.CountDown(), 13);
  EXPECT_EQ(BombAt({0, 2}).CountDown(), 35);

  // With the oil gone the same bomb counts again: 35 - 1 = 34.
  At(0, 2).RemoveTopObstacle();
  EndTurn();
  EXPECT_EQ(BombAt({0, 2}).CountDown(), 34);
}

TEST_F(PiecesTest, TimerBombGoesOnCountingWhereAReshuffleDealtIt) {
  // The bomb is recognised by its address, so the test can tell that the deal moved this very cell
  // and did not make another.
  Open({.rows = {"3 1 1 2", "2 3 3 1", "timer_1_9 2 2 3"}});
  Cell_timer_bomb& bomb = BombAt(kCorner);
  // The deal is random; deal again until the bomb has left its corner.
  for (int deal = 0; deal < 20 && CellAt(kCorner) == &bomb; ++deal) Managers::hintManager->ShuffleGrids();
  // If twenty deals all left it in the corner, the test could not show anything, so it stops here.
  ASSERT_NE(CellAt(kCorner), &bomb);
  Wait(Tuning().AnimationShuffleTime + 1);
  EndTurn();
  EXPECT_EQ(bomb.CountDown(), 8);
}

TEST_F(PiecesTest, TimerBombThatRunsOutOnTheWinningMoveDoesNotGoOff) {
  Open({.rows = {"timer_0_1 1"}});
  // The state is set by hand before the turn ends, so the countdown goes from 1 to 0 on a level
  // that is already won.
  Managers::stateManager->State = LevelState::Complete;
  EndTurn();
  EXPECT_TRUE(BombAt(kCorner).skin->transform->IsActive());
  // Time enough for a delayed explosion to show itself; the level must not turn to Fail in the
  // meantime.
  Wait(2.5f);
  EXPECT_NE(Managers::stateManager->State, LevelState::Fail);
}

TEST_F(PiecesTest, HintedPieceComesBackToRestAndLeavesNothingBehindWhenRemoved) {
  Open({.rows = {"0 1"}});
  MiddleCell& piece = *CellAt(kCorner);
  // The node is held by its own reference, so that its children and scale can be read after the
  // piece has been removed.
  const Ref<Node> node = piece.skin->transform;
  piece.HintAnim(true, 1);
  Wait(0.3f);
  // A second hint while the first still plays must not stack: one extra child, not two.
  piece.HintAnim(true, 1);
  EXPECT_EQ(node->ChildCount(), 1);
  Wait(1);
  EXPECT_EQ(node->ChildCount(), 0);
  EXPECT_EQ(node->LocalScale().x, 1);
  // The hint may change the drawing order while it runs, but it has to end at the order given by
  // the cell's info.
  EXPECT_EQ(piece.skin->Order(), piece.info.ScreenOrderLayer);

  piece.HintAnim(true, 1);
  // Removed in the middle of a hint. The node must come out with no child and at scale 1, or the
  // next piece to use it would start out altered.
  Hit(kCorner, line);
  Wait(1);
  EXPECT_FALSE(At(0, 0).moveGrid || At(0, 0).IsLocked());
  EXPECT_EQ(node->ChildCount(), 0);
  EXPECT_EQ(node->LocalScale().x, 1);
}

TEST_F(PiecesTest, DisposedPoolEndsWhatItsCellsStillHadToDo) {
  Open({.rows = {"egg_0 timer_1_5"}});
  const Cell_timer_bomb& timer = BombAt({0, 1});
  // Leaves the egg halfway through its removal, so the pool is disposed of with work still
  // pending.
  Hit(kCorner, line);
  CellObjectPool::Instance().Dispose();
  EndTurn();
  Wait(1);
  // The timer no longer hears the turn's end and stays at 5, and the second waited for above
  // brings no cell back.
  EXPECT_EQ(timer.CountDown(), 5);
  EXPECT_EQ(CellObjectPool::Instance().SpawnedCellCount(), 0);
}

}  // namespace
}  // namespace Zorvik
