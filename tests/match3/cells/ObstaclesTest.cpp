#include "core/ConstDefine.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/board/MoveGridData.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/large/BigStoneCtrl.h"
#include "match3/cells/large/ConveyorCtrl.h"
#include "match3/cells/large/CoveringCtrl.h"
#include "match3/cells/large/JellyBearCtrl.h"
#include "match3/cells/large/MushroomCtrl.h"
#include "match3/cells/large/PieBombCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/cells/obstacles/Cell_stone.h"
#include "match3/cells/skins/SkeletonSkin.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/goals/GoalMessage.h"
#include "match3/rules/turn/StepManager.h"
#include "support/engine/EngineTest.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using enum EliminateReasonType;
using Reasons = std::vector<EliminateReasonType>;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr GridPosition kCorner{0, 0};
constexpr float kLongestDeath = 0.7f;
constexpr std::string_view kChainsOnIslands =
    "[lock]1,0,1,0,1,0,1,0,1\n0\n1,0,1,0,1,0,1,0,1\n0\n1,0,1,0,1,0,1,0,1\n0\n1,0,1,0,1,0,1,0,1[lock]";
const Reasons kPropHits = {line, bomb, butterfly, butterfly_end, pie, full_bomb, magic_hammer};

Reasons With(Reasons reasons, std::initializer_list<EliminateReasonType> more) {
  reasons.insert(reasons.end(), more);
  std::ranges::sort(reasons);
  return reasons;
}

class ObstaclesTest : public LevelTest {
protected:
  /// With `play`, frames run the board: pieces fall and blasts spread.
  void Open(const Sketch& sketch, bool play = false) {
    play ? Start(sketch) : Build(sketch);
    reports.clear();
    Bus::Subscribe(Managers::Level(), ConstDefine::Event_CellBeCollect, [this](const GoalMessage& message) {
      reports.push_back(message.goalType == GoalType::none ? fmt::format("{}", message.cellType)
                                                           : EnumName(message.goalType));
    });
  }

  /// Whatever the grid's lock.
  static void Hit(GridPosition pos, EliminateReasonType type, ColorType color = ColorType::none) {
    CellActions::GridAt(pos).BeTriggered({.reasonType = type, .color = color}, true);
  }
  static MiddleCell* CellAt(GridPosition pos) { return CellActions::MiddleCellAt(pos); }
  /// The chain or cover over the grid, else its middle cell.
  static BaseCell& TopAt(GridPosition pos) {
    const Grid& grid = CellActions::GridAt(pos);
    if (grid.moveGrid && !grid.moveGrid->topObstacles.empty()) return *grid.moveGrid->topObstacles.back();
    return *CellAt(pos);
  }
  static std::string SpriteOf(const BaseCell& cell) { return cell.skin->GetSpriteRenderer()->GetSprite()->name; }
  static void Collect(ColorType color, int times) {
    for (int i = 0; i < times; ++i) {
      Bus::Publish(ConstDefine::Event_CellBeCollect, {.cellType = CellType::normal, .color = color});
    }
  }
  template <class T>
  static Ref<T> Sole() {
    if constexpr (std::is_same_v<T, ConveyorCtrl>) {
      const auto& roads = Managers::specialCtrlManager->ConveyorCtrls();
      return roads.empty() ? Ref<T>() : roads.front();
    } else {
      for (const auto& ctrl : Managers::specialCtrlManager->DynamicCtrlList()) {
        if (const Ref<T> found = ctrl.As<T>()) return found;
      }
      return {};
    }
  }

  std::vector<std::string> reports;
};

TEST_F(ObstaclesTest, EachKindTakesItsReasonsAndReportsItsLastStageOnce) {
  const struct {
    std::string_view code;
    std::string_view screen;
    /// The colour of every hit.
    ColorType color;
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
    EXPECT_EQ(reports, report.empty() ? std::vector<std::string>() : std::vector(takes.size(), std::string(report)));
  }
}

TEST_F(ObstaclesTest, StagesGoDownOneAHitAndOnlyTheLastRevealsTheChild) {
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
    Open({.rows = {std::string(code)}, .screen = "[have1]normal_1[have1][have2]bomb[have2]"});
    for (const std::string& sprite : sprites) {
      Hit(kCorner, line);
      EXPECT_EQ(SpriteOf(*CellAt(kCorner)), sprite);
      EXPECT_EQ(At(0, 0).GetLockType(), lock);
    }
    Hit(kCorner, line);
    EXPECT_TRUE(At(0, 0).IsLocked());
    Wait(kLongestDeath);
    EXPECT_THAT(Rows(), ElementsAre("B"));
    EXPECT_EQ(CellAt(kCorner)->gridPos, kCorner);
  }
}

TEST_F(ObstaclesTest, DrawnStagesShowOneAHitAndTheLastBreaksUnderItsChild) {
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
  constexpr float kLongestChange = 1.5f;
  for (const auto& [code, looks, broken] : kinds) {
    SCOPED_TRACE(code);
    Open({.rows = {std::string(code)}, .screen = "[have1]normal_1[have1][have2]bomb[have2]"});
    const auto look = [skin = &dynamic_cast<const SkeletonSkin&>(*CellAt(kCorner)->skin)] {
      const auto entry = skin->skeleton->Current();
      return entry ? entry->Name() : std::string();
    };
    EXPECT_EQ(look(), looks.front());
    for (std::size_t hit = 1; hit < looks.size(); ++hit) {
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
  Hit(kCorner, color_around, ColorType::color0);
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_EQ(CellAt(kCorner)->info.HP, 1);
  Hit(kCorner, line);
  // A second blast finds it dying and changes nothing.
  Hit(kCorner, line);
  EXPECT_THAT(reports, ElementsAre("stone"));
  Wait(Tuning().goalsFlyTime + kLongestDeath);
  EXPECT_EQ(Rows()[0][0], '.');
  EXPECT_EQ(CellAt({0, 2})->info.HP, 1);
}

TEST_F(ObstaclesTest, PuppyWithNoGoalLeftToRunToGoesWithItsStone) {
  Open({.rows = {"stone_1 x stone_1"}, .goals = "[target_stone_0]1[target_stone_0]"});
  Hit(kCorner, line);
  Wait(Tuning().goalsFlyTime + kLongestDeath);
  const auto& stone = dynamic_cast<const SkeletonSkin&>(*CellAt({0, 2})->skin);
  Hit({0, 2}, line);
  EXPECT_EQ(stone.skeleton->Current()->Name(), "spine_stone1_dog_to_0");
  EXPECT_THAT(reports, ElementsAre("stone", "stone"));
  Wait(kLongestDeath);
  EXPECT_THAT(Rows(), ElementsAre(". ."));
}

TEST_F(ObstaclesTest, ChainBreaksALinkAHitAndShakesItsNeighboursButNotItsPiece) {
  Open({.rows = {"2 1 3"}, .screen = "[lock]0,2,0[lock]"});
  Hit({0, 1}, color_match);
  EXPECT_EQ(TopAt({0, 1}).info.HP, 1);
  EXPECT_THAT(Rows(), ElementsAre("213"));
  Hit({0, 1}, color_around, ColorType::color1);
  Hit({0, 1}, butterfly_end);
  EXPECT_THAT(reports, ElementsAre("lock_chain"));
  EXPECT_FALSE(At(0, 1).HasTopObstacle());
  EXPECT_THAT(Rows(), ElementsAre("213"));
}

TEST_F(ObstaclesTest, CoverCountsCollectionsOfItsColourAnywhereAndOpensAtTheLast) {
  const Sketch sketch{.rows = {"1 2 3", "3 . 1"}, .screen = "[covering]0,0,1,2,2,5[covering]"};
  Open(sketch);
  Ref<CoveringCtrl> cover = Sole<CoveringCtrl>();
  ASSERT_TRUE(cover);
  Hit(kCorner, bomb);
  EXPECT_THAT(Rows(), ElementsAre("123", "3.1"));
  Collect(ColorType::color2, 3);
  Collect(ColorType::color1, 2);
  EXPECT_EQ(cover->Count(), 2);

  // Played again, the level starts a new cover, and the old one hears nothing.
  Open(sketch);
  cover = Sole<CoveringCtrl>();
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->Count(), 5);
  Node& counter = *At(0, 0).transform->FindDeep("Count");
  EXPECT_EQ(counter.Get<SpriteRenderer>()->GetSprite()->name, "num5");
  Collect(ColorType::color2, 4);
  EXPECT_EQ(counter.Get<SpriteRenderer>()->GetSprite()->name, "num1");
  EXPECT_TRUE(At(0, 0).HasTopObstacle(CellType::covering));
  Collect(ColorType::color2, 1);
  EXPECT_EQ(cover->Count(), 0);
  EXPECT_EQ(counter.Get<SpriteRenderer>()->GetSprite()->name, "num0");
  Collect(ColorType::color2, 1);
  Wait(0.6f);
  EXPECT_FALSE(At(0, 0).HasTopObstacle() || At(0, 1).HasTopObstacle());
  // The covered hole is open for pieces to fall into.
  EXPECT_FALSE(At(0, 1).moveGrid && At(0, 1).moveGrid->middleCell);
  EXPECT_EQ(Managers::specialCtrlManager->GetBigCellCountByType(CellType::covering), 0);
}

TEST_F(ObstaclesTest, CoverTakesNoHitAndOnlyUnlocksItsCells) {
  Open({.rows = {"1 2 3", "3 stone_1 1"}, .screen = "[covering]0,0,1,2,2,5[covering]"});
  const Ref<CoveringCtrl> cover = Sole<CoveringCtrl>();
  ASSERT_TRUE(cover);
  for (const EliminateReasonType type : EnumValues<EliminateReasonType>()) {
    SCOPED_TRACE(EnumName(type));
    for (const GridPosition pos : {kCorner, GridPosition{0, 1}}) {
      CellActions::GridAt(pos).SetLockType(LockReasonType::eliminating);
      Hit(pos, type, ColorType::color2);
      EXPECT_EQ(CellActions::GridAt(pos).GetLockType(), LockReasonType::none);
    }
  }
  Wait(kLongestDeath);
  EXPECT_THAT(Rows(), ElementsAre("123", "3#1"));
  EXPECT_EQ(cover->Count(), 5);
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(ObstaclesTest, BigStoneCountsAtMostFourHitsABlastAndGoesWithItsLastWare) {
  Open({.rows = {"1 2 3", ". . 1", "bigstone_1 . 2"}, .goals = "[target_bigstone_type1]9[target_bigstone_type1]"});
  const Ref<BigStoneCtrl> stone = Sole<BigStoneCtrl>();
  ASSERT_TRUE(stone);
  ASSERT_EQ(stone->Hp(), 9);
  // A blast over all four cells, and the same again at once.
  for (int i = 0; i < 2; ++i) {
    for (const GridPosition pos : stone->gplist) Hit(pos, bomb);
  }
  Hit(kCorner, color_around);
  Hit(kCorner, same);
  EXPECT_EQ(stone->Hp(), 5);
  Wait(0.1f);
  Hit(kCorner, line);
  EXPECT_EQ(stone->Hp(), 5);

  Wait(0.4f);
  for (const GridPosition pos : stone->gplist) Hit(pos, bomb);
  Wait(0.5f);
  Hit(kCorner, color_around, ColorType::color2);
  EXPECT_EQ(stone->Hp(), 0);
  EXPECT_EQ(reports, std::vector<std::string>(9, "bigstone_type1"));
  EXPECT_FALSE(At(0, 0).moveGrid || At(1, 1).moveGrid);
  EXPECT_EQ(Managers::specialCtrlManager->GetBigCellCountByType(CellType::bigstone), 0);
}

TEST_F(ObstaclesTest, EnergyTileLetsGoOfItsCellForEveryHitAndStays) {
  Open({.rows = {"1 2"}});
  Grid& grid = At(0, 0);
  CellObjectPool::Instance().DespawnCell(grid.moveGrid->middleCell);
  grid.moveGrid->middleCell = CellObjectPool::Instance().Spawn<MiddleCell>(CellType::energy_bomb, false);
  for (const EliminateReasonType type : {color_match, same, pie, none}) {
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
  Hit(kCorner, line);
  Hit(kCorner, color_around, ColorType::color2);
  EXPECT_THAT(reports, IsEmpty());
  Wait(0.55f);
  EXPECT_EQ(reports.size(), 2);
  Hit(kCorner, bomb);
  EXPECT_EQ(reports.size(), 3);
  Wait(kLongestDeath);
  EXPECT_THAT(Rows(), ElementsAre("."));
}

TEST_F(ObstaclesTest, MushroomsBurstTogetherAtTheFirstTurnEndWhenAllAreRipe) {
  Open({.rows = {"mushroom_2 x mushroom_1 x mushroom_3"}});
  const auto turnEnd = [] { Managers::specialCtrlManager->Mushrooms().TurnEndDo(); };
  Hit(kCorner, magic_bomb);
  Hit({0, 2}, line);
  EXPECT_EQ(CellAt({0, 2})->info.HP, 1);
  Hit({0, 4}, color_around, ColorType::color3);
  turnEnd();
  Wait(kLongestDeath);
  EXPECT_THAT(reports, IsEmpty());

  Hit({0, 4}, mushroom);
  EXPECT_EQ(CellAt({0, 4})->info.HP, 2);
  Hit({0, 4}, bomb);
  turnEnd();
  turnEnd();
  Wait(kLongestDeath);
  EXPECT_EQ(reports, std::vector<std::string>(3, "mushroom"));
  EXPECT_THAT(Rows(), ElementsAre(". . ."));
}

TEST_F(ObstaclesTest, LotusStaysOpenThroughTheTurnOfItsHitAndClosesAfterAQuietOne) {
  // A lotus grows only under another cell.
  Open({.rows = {"stone_1"}, .screen = "[have1]lotus_2[have1]"});
  Hit(kCorner, line);
  Wait(kLongestDeath);
  ASSERT_EQ(CellAt(kCorner)->Type(), CellType::lotus);
  const auto endTurn = [] { Bus::Publish(ConstDefine::Event_OnAllFallDownComplete, 1); };
  endTurn();
  Hit(kCorner, line);
  EXPECT_EQ(CellAt(kCorner)->info.HP, 1);
  endTurn();
  EXPECT_EQ(CellAt(kCorner)->info.HP, 1);
  endTurn();
  EXPECT_EQ(CellAt(kCorner)->info.HP, 2);

  Hit(kCorner, line);
  Hit(kCorner, color_around, ColorType::color1);
  EXPECT_THAT(reports, ElementsAre("lotus"));
  EXPECT_EQ(Rows()[0][0], '.');
}

TEST_F(ObstaclesTest, PieLosesASliceAHitAndItsLastSetsOffAWaveOverTheRestOfTheBoard) {
  // Stones of two stages show that the wave hits each cell once.
  const Sketch sketch{
      .rows = {"stone_2 stone_2 stone_2 stone_2", ". . stone_2 stone_2", "piebomb_1 . stone_2 stone_2"}};
  Open(sketch, true);
  Ref<PieBombCtrl> pie = Sole<PieBombCtrl>();
  ASSERT_TRUE(pie);
  for (const GridPosition pos : pie->gplist) Hit(pos, EliminateReasonType::pie);
  Hit(kCorner, color_around);
  Hit(kCorner, same);
  EXPECT_EQ(pie->Hp(), 8);
  for (int i = 0; i < 6; ++i) Hit({1, 1}, i % 2 == 0 ? line : color_around, ColorType::color0);
  EXPECT_EQ(pie->Hp(), 2);
  Hit(kCorner, bomb);
  Hit(kCorner, magic_hammer);
  EXPECT_EQ(pie->Hp(), 0);
  Wait(3);
  EXPECT_THAT(reports, ElementsAre("pie_bomb1"));
  for (const GridPosition pos : {GridPosition{0, 2}, {1, 3}, {2, 0}, {2, 3}}) EXPECT_EQ(CellAt(pos)->info.HP, 1);
  EXPECT_FALSE(At(0, 0).GetMiddleCell() || At(1, 1).GetMiddleCell());

  // The whole-board blast sweeps it away with no wave and no report.
  Open(sketch, true);
  pie = Sole<PieBombCtrl>();
  Hit(kCorner, line);
  Hit(kCorner, full_bomb);
  Wait(1);
  EXPECT_THAT(reports, IsEmpty());
  EXPECT_FALSE(At(0, 0).GetMiddleCell());
  EXPECT_EQ(CellAt({0, 2})->info.HP, 2);
}

TEST_F(ObstaclesTest, BlastThatTakesAPiesLastSliceReleasesEveryGridOfItsRange) {
  Open({.rows = {"1 2 3", ". . 1", "piebomb_1 . 2"}}, true);
  const Ref<PieBombCtrl> pie = Sole<PieBombCtrl>();
  ASSERT_TRUE(pie);
  for (int i = 0; i < 7; ++i) Hit(kCorner, line);
  ASSERT_EQ(pie->Hp(), 1);
  // A row's blast locks both grids of the pie in its path, then hits them: the first takes the last slice.
  constexpr std::array<GridPosition, 2> kPath = {kCorner, GridPosition{0, 1}};
  for (const GridPosition pos : kPath) CellActions::GridAt(pos).SetLockType(LockReasonType::prop_range);
  for (const GridPosition pos : kPath) Hit(pos, line);
  Wait(2);
  for (const GridPosition pos : kPath) EXPECT_EQ(CellActions::GridAt(pos).GetLockType(), LockReasonType::none);
}

TEST_F(ObstaclesTest, RoadMovesEverythingTowardItsHeadAndTheHeadsToItsTail) {
  // Its middle piece, once moved, completes a column.
  Open({.rows = {"2 1 3", "3 1 2", "1 3 1"}, .screen = "[road]0,0,0,1,0,2[road]"}, true);
  Wait(0.5f);
  const int moves = Managers::stepManager->LeftSteps();
  const Ref<ConveyorCtrl> road = Sole<ConveyorCtrl>();
  ASSERT_TRUE(road);
  road->TurnEndDo();
  EXPECT_EQ(Rows()[2], "311");
  EXPECT_FALSE(road->TurnEndDoComplete || Managers::cellInputManager->AllowOperation());
  EXPECT_EQ(At(0, 1).GetLockType(), LockReasonType::road_moving);

  Wait(Tuning().ConveryMoveTime + 0.15f);
  EXPECT_TRUE(road->TurnEndDoComplete && Managers::cellInputManager->AllowOperation());
  Wait(1);
  EXPECT_GE(std::ranges::count(reports, "normal"), 3);
  EXPECT_EQ(Managers::stepManager->LeftSteps(), moves);
}

TEST_F(ObstaclesTest, RoadStaysStillWhenSomethingOnItCannotMoveOrNoMoveIsLeft) {
  Open({.rows = {"1 stone_1 2"}, .screen = "[road]0,0,0,1,0,2[road]"});
  Sole<ConveyorCtrl>()->TurnEndDo();
  EXPECT_EQ(Rows()[0], "1#2");
  EXPECT_TRUE(Sole<ConveyorCtrl>()->TurnEndDoComplete);

  Open({.rows = {"1 . 2"}, .screen = "[road]0,0,0,1,0,2[road]"});
  Managers::stepManager->SetChangeStep(-Managers::stepManager->LeftSteps());
  Sole<ConveyorCtrl>()->TurnEndDo();
  EXPECT_EQ(Rows()[0], "1.2");

  Open({.rows = {"1 2 3"}, .screen = "[road]0,1[road]"});
  Sole<ConveyorCtrl>()->TurnEndDo();
  EXPECT_TRUE(Sole<ConveyorCtrl>()->TurnEndDoComplete);
  EXPECT_EQ(At(0, 1).GetLockType(), LockReasonType::none);
}

TEST_F(ObstaclesTest, OpenRoadFeedsItsTailFromBeyondItAndALoopFromItsHead) {
  // Head first: a piece, an empty grid, a piece.
  Open({.rows = {"1 . 2"}, .screen = "[road]0,0,0,1,0,2[road]"});
  const Ref<MoveGridData> head = At(0, 0).moveGrid;
  ASSERT_TRUE(head);
  const Vec3 beyondTail = 2.0f * At(0, 2).transform->Position() - At(0, 1).transform->Position();
  Sole<ConveyorCtrl>()->TurnEndDo();
  EXPECT_EQ(Rows()[0], ".21");
  EXPECT_THAT(head->transform->Position(), IsNear(beyondTail));
  Wait(Tuning().ConveryMoveTime + 0.15f);
  EXPECT_THAT(head->transform->Position(), IsNear(At(0, 2).transform->Position()));
  EXPECT_EQ(head->middleCell->gridPos, (GridPosition{0, 2}));

  // Around a square, the tail is beside the head.
  Open({.rows = {"1 2", "3 4"}, .screen = "[road]0,0,0,1,1,1,1,0[road]"});
  const Ref<MoveGridData> loopHead = At(0, 0).moveGrid;
  const Vec3 start = loopHead->transform->Position();
  Sole<ConveyorCtrl>()->TurnEndDo();
  EXPECT_THAT(Rows(), ElementsAre("31", "42"));
  EXPECT_THAT(loopHead->transform->Position(), IsNear(start));
}

TEST_F(ObstaclesTest, TwoRoadsGiveTheBoardBackOnlyOnceBothHaveArrived) {
  Open({.rows = {"1 2 3", "3 1 2"}, .screen = "[road]0,0,0,1,0,2\n1,0,1,1,1,2[road]"});
  const auto& roads = Managers::specialCtrlManager->ConveyorCtrls();
  ASSERT_EQ(roads.size(), 2u);
  roads[0]->TurnEndDo();
  Wait(0.2f);
  roads[1]->TurnEndDo();
  Wait(Tuning().ConveryMoveTime);
  // The first has arrived and found the second on its way.
  EXPECT_TRUE(roads[0]->TurnEndDoComplete);
  EXPECT_FALSE(roads[1]->TurnEndDoComplete || Managers::cellInputManager->AllowOperation());
  EXPECT_EQ(At(0, 0).GetLockType(), LockReasonType::road_moving);
  Wait(0.3f);
  EXPECT_TRUE(roads[1]->TurnEndDoComplete && Managers::cellInputManager->AllowOperation());
  EXPECT_EQ(At(0, 0).GetLockType(), LockReasonType::none);
  EXPECT_EQ(At(1, 2).GetLockType(), LockReasonType::none);
}

TEST_F(ObstaclesTest, BearIsFreedOnceWhenNoJellyIsLeftOverItAndThenFoundNoMore) {
  Open({.rows = {"1 2", "3 4"}});
  JellyBearCtrl& bear = Managers::specialCtrlManager->Create<JellyBearCtrl>();
  bear.Init({{0, 0}, {0, 1}});
  bear.skin = SkeletonSkin::FromTemplate("jellybear_generate", At(0, 0).transform, 0);
  bear.JellyBearObj = bear.skin->model;
  ASSERT_EQ(Managers::specialCtrlManager->GetBigCellCountByType(CellType::jelly_bear), 1);

  bear.Check();
  bear.Check();
  EXPECT_THAT(reports, ElementsAre("jelly_bear"));
  EXPECT_EQ(Managers::specialCtrlManager->GetBigCellCountByType(CellType::jelly_bear), 0);
  EXPECT_FALSE(Managers::specialCtrlManager->CheckPosHaveCellType({0, 0}, CellType::jelly_bear));
}

}  // namespace
}  // namespace Zorvik
