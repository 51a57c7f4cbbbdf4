#include <gmock/gmock.h>

#include "UnfedBoards.h"
#include "drive/play/Invariants.h"
#include "engine/assets/Bitmap.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/cells/Cell.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/rules/falling/SpawnCellManager.h"
#include "match3/rules/turn/StepManager.h"
#include "support/game/FixtureLevels.h"

namespace Zorvik {
namespace {

using testing::ElementsAreArray;

using FallTest = LevelTest;

TEST_F(FallTest, PiecesFallAroundHolesAndWallsAlongDiagonalsAndThroughPortals) {
  struct Case {
    const char* way;
    std::vector<std::string> before;
    std::string screen;
    GridPosition from, to;
    std::vector<std::string> after;
  };
  // A column that nothing feeds from above is filled by a slide from beside it; the portal's column empties into the
  // column of its exit.
  const Case cases[] = {
      {"straight down", {"3 4 2 3", "2 1 3 4", "0 0 1 0"}, "", {0, 3}, {0, 2}, {"...3", "3424", "2131"}},
      {"around a hole", {"3 4 2 3", "2 x 3 4", "0 0 1 0"}, "", {0, 3}, {0, 2}, {"...3", "4 24", "2331"}},
      {"past a wall", {"3 4 2 3", "2 1 3 4", "0 0 1 0"}, "[bar]1,1,0,1[bar]", {0, 3}, {0, 2}, {"...3", "4124", "2331"}},
      {"through a portal", {"2 3 1", "3 4 1", "4 1 0"}, "[from]1,2,0,0[from]", {0, 1}, {0, 2}, {"...", "343", "204"}},
  };
  for (const Case& fall : cases) {
    Start(Unfed(fall.before, fall.screen));
    Swap(fall.from, fall.to);
    WaitForRest();
    EXPECT_THAT(Rows(), ElementsAreArray(UnfedPicture(fall.after))) << fall.way;
    EXPECT_EQ(Drive::FindBoardFault(), std::nullopt) << fall.way;
  }
}

// The player checks the whole board at every rest: nothing is left to fall, every spawn point is full, every layer
// hangs under its grid, and the count of moves holds.
TEST_F(FallTest, MovesOnABoardOfPortalsWallsAndRoadsLeaveItSound) {
  options.overlay = FixtureLevels::Folder();
  // A seed at which the level is not won within those moves.
  options.seed = 4;
  Run(fmt::format("level {}", FixtureLevels::kWays));
  EXPECT_EQ(Run("play 12").Find("moves_used")->AsInt(), 12);
}

// Without listed spawn points the top row feeds the board, though stones stand there: the grids under them fill after
// a match, and so does the grid of a stone that it breaks. A colour bomb keeps a move on the board.
TEST_F(FallTest, ColumnsUnderStonesOnTheTopRowFill) {
  struct Case {
    const char* board;
    std::vector<std::string> rows;
    GridPosition from, to;
  };
  const Case cases[] = {
      {"stones along the top", {"stone_1 stone_1 stone_1 stone_1", "3 4 2 S", "2 1 3 4", "0 0 1 0"}, {0, 3}, {0, 2}},
      {"a stone under one of them, beside the match",
       {"stone_1 stone_1 stone_1 stone_1", "stone_1 4 2 S", "0 0 1 0", "2 1 3 4"},
       {1, 3},
       {1, 2}},
  };
  for (const Case& board : cases) {
    Start(Sketch{.rows = board.rows});
    Swap(board.from, board.to);
    WaitForRest();
    const std::vector<std::string> rows = Rows();
    EXPECT_TRUE(std::ranges::none_of(rows, [](const std::string& row) { return row.find('.') != std::string::npos; }))
        << board.board << ": " << testing::PrintToString(rows);
    EXPECT_EQ(Drive::FindBoardFault(), std::nullopt) << board.board;
  }
}

/// The pixel at a point of the board, in grids from the centre of the grid at `pos`.
Engine::Pixel PixelNear(const Engine::Bitmap& picture, GridPosition pos, Vec2 offset) {
  const Grid& grid = *Managers::board->GetGrid(pos);
  const Vec2 point = Engine::Camera::Main()->WorldToScreenPoint(grid.transform->ToWorld(Vec3(offset * CellSize(), 0)));
  const Vec2 pixel = point / Engine::Screen::Size() * Vec2(picture.Width(), picture.Height());
  return picture.At(static_cast<int>(pixel.x), picture.Height() - 1 - static_cast<int>(pixel.y));
}

// A new piece comes in from under the board's top edge: where it hangs above it, it changes no pixel.
TEST_F(FallTest, APieceComingInShowsOnlyBelowTheBoardsTopEdge) {
  constexpr GridPosition kTop{2, 1};
  constexpr Vec2 kAboveEdge{0, 0.72f};
  constexpr Vec2 kBelowEdge{0, 0.3f};
  Start(Sketch{.rows = {"0 1 0 2", "1 0 2 3", "2 3 1 0"}});
  Swap(kTop, kTop + GridPosition::down);
  const auto isHalfwayIn = [&] {
    const Ref<MoveGridData> layer = At(kTop.row, kTop.column).moveGrid;
    const float height = layer ? layer->transform->LocalPosition().y / CellSize() : 0;
    return height > 0.35f && height < 0.65f;
  };
  for (int frame = 0; frame < 120 && !isHalfwayIn(); ++frame) Step();
  ASSERT_TRUE(isHalfwayIn());

  const Engine::Bitmap shown = Engine::Graphics::Capture();
  Node& piece = *At(kTop.row, kTop.column).moveGrid->transform;
  piece.SetActive(false);
  const Engine::Bitmap hidden = Engine::Graphics::Capture();
  piece.SetActive(true);
  EXPECT_EQ(PixelNear(shown, kTop, kAboveEdge), PixelNear(hidden, kTop, kAboveEdge));
  EXPECT_NE(PixelNear(shown, kTop, kBelowEdge), PixelNear(hidden, kTop, kBelowEdge));
}

struct Refill {
  CellType type;
  ColorType color = ColorType::none;
  int hp = 1;

  bool operator==(const Refill&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Refill& refill) {
    return out << fmt::format("{} {} {}", refill.type, refill.color, refill.hp);
  }
};

/// The next cell that the spawn point brings, with so many moves left.
Refill Spawn(GridPosition point, int movesLeft) {
  StepManager& steps = *Managers::stepManager;
  steps.SetChangeStep(movesLeft - steps.LeftSteps());
  MiddleCell& cell = Managers::spawnCellManager->Spawn(point);
  const Refill refill{cell.Type(), cell.color, cell.info.HP};
  CellObjectPool::Instance().DespawnCell(Ref<BaseCell>(&cell));
  return refill;
}

// The script of the highest stage that the moves left reach comes first, in its order; once a stage of the point runs
// out, the point brings random pieces.
TEST_F(FallTest, EveryScriptedCodeComesOutOfItsSpawnPointInOrder) {
  using enum CellType;
  constexpr ColorType kColorless = ColorType::none;
  constexpr GridPosition kPoint{8, 0};
  Build(FixtureLevels::Text(FixtureLevels::kRefills));
  EXPECT_EQ(Spawn(kPoint, 20), (Refill{normal, ColorType::color4}));

  const Refill scripted[] = {{normal, ColorType::color0},
                             {normal, ColorType::color1},
                             {normal, ColorType::color2},
                             {normal, ColorType::color3},
                             {normal, ColorType::color4},
                             {normal, ColorType::color5},
                             {tool_same},
                             {move_stone, kColorless, 1},
                             {move_stone, kColorless, 2},
                             {move_stone, kColorless, 3},
                             {move_stone, kColorless, 4},
                             {move_stone, kColorless, 5},
                             {hard_move_stone, kColorless, 1},
                             {hard_move_stone, kColorless, 2},
                             {hard_move_stone, kColorless, 3},
                             {hard_move_stone, kColorless, 4},
                             {hard_move_stone, kColorless, 5},
                             {bottle, kColorless, 2},
                             {collection1},
                             {collection2},
                             {tool_row},
                             {tool_col},
                             {tool_bomb},
                             {tool_butterfly},
                             {tool_row},
                             {tool_col},
                             {tool_bomb},
                             {tool_butterfly}};
  for (const Refill& refill : scripted) EXPECT_EQ(Spawn(kPoint, 14), refill);
  EXPECT_THAT(Spawn(kPoint, 14).type, testing::AnyOf(tool_row, tool_col));
  EXPECT_THAT(Spawn(kPoint, 14).type, testing::AnyOf(tool_row, tool_col, tool_bomb, tool_butterfly));
  EXPECT_TRUE(IsTool(Spawn(kPoint, 14).type));
  // A spawn point brings a timer bomb as a plain piece of its colour.
  EXPECT_EQ(Spawn(kPoint, 14), (Refill{normal, ColorType::color0}));
  EXPECT_EQ(Spawn(kPoint, 14), (Refill{normal, ColorType::color3}));
  EXPECT_EQ(Spawn(kPoint, 14).type, normal);

  EXPECT_EQ(Spawn(kPoint, 15), (Refill{normal, ColorType::color4}));
  EXPECT_FALSE(LevelLoader::Instance().newCellDataController.HasNextNew(14, kPoint.row, kPoint.column));
  EXPECT_EQ(Spawn({8, 4}, 3), (Refill{normal, ColorType::color2}));
}

}  // namespace
}  // namespace Zorvik
