/*
 * Builds the obstacles that span several cells. Each Place function follows one path: the board
 * reserves an area of cells, an empty area ends the attempt, and only then is a controller
 * created, given the area and fitted with a drawing that hangs under the anchor grid. The drawing
 * is shifted from the anchor's centre to the middle of the area. Jelly must already lie on the
 * board before bears are placed, since a bear is accepted only where jelly covers its whole area.
 */
#include "match3/board/placement/LargeObstacles.h"

#include <algorithm>

#include "core/resource/RTemplate.h"
#include "engine/render/SpriteRenderer.h"
#include "match3/board/Managers.h"
#include "match3/board/file/JellyBears.h"
#include "match3/cells/Cell.h"
#include "match3/cells/SpriteManager.h"
#include "match3/cells/large/CoveringCtrl.h"
#include "match3/cells/large/JellyBearCtrl.h"
#include "match3/cells/large/PieBombCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"

namespace Zorvik::Match3Core::LargeObstacles {
namespace {

constexpr int kPieSide = 2;
constexpr int kPieSlices = 8;

// A cover's frame: from the middle of a corner piece to that of the edge piece beside it, and on to the next.
constexpr float kFrameCornerStep = 0.95f;
constexpr float kFrameStep = 1.27f;

// A bear's scale for each cell that it covers, across its body and along it.
constexpr float kBearAcross = 0.325f;
constexpr float kBearAlong = 0.17f;

Ref<Node> MakePiece(std::string_view name, const Ref<Node>& parent) {
  return RTemplate::Instance().Instantiate(TEMPLATETYPE::Piece, name, parent);
}

/// From the anchor's centre.
Vec2 MiddleOf(int rows, int columns) {
  return Vec2(columns - 1, rows - 1) * CellSize() / 2.0f;
}

/// A frame around `cells` cells has `cells + 1` pieces to a side, and this is the place of one.
float FramePlace(int index, int cells) {
  if (index == 0) return 0;
  return index < cells ? kFrameCornerStep + (index - 1) * kFrameStep : 2 * kFrameCornerStep + (cells - 2) * kFrameStep;
}

// Both loops include their upper bound, because a side has one piece more than it has cells: 2
// rows and 3 columns take 12 pieces.
void BuildFrame(const Ref<Node>& parent, int rows, int columns) {
  for (int x = 0; x <= columns; ++x) {
    for (int y = 0; y <= rows; ++y) {
      // The suffix names the side first and then the height, so a lower left corner is
      // "Covering_L_D", a left edge "Covering_L" and a piece inside the frame "Covering_C". The
      // templates must bear these names.
      std::string sides = x == 0 ? "_L" : x == columns ? "_R" : "";
      sides += y == 0 ? "_D" : y == rows ? "_U" : "";
      const Ref<Node> piece = MakePiece("Covering" + (sides.empty() ? "_C" : sides), parent);
      piece->SetLocalPosition(Vec2(FramePlace(x, columns), FramePlace(y, rows)));
    }
  }
}

/// A cover that waits for something other than a colour shows that goal's icon.
std::shared_ptr<Sprite> CoveringIcon(GoalType goal) {
  // The cast relies on colour goals having the same numbers as their colours; IsColor then sorts
  // out the goals that are no colour.
  const auto color = static_cast<ColorType>(goal);
  SpriteManager& sprites = SpriteManager::Instance();
  return IsColor(color) ? sprites.GetCellSprite(CellType::normal, color, 1) : sprites.GetTargetSprite(goal);
}

// The drawing is scaled by its shorter and longer side and then turned, so a bear of 4 rows and 2
// columns gets 0.325 * 2 = 0.65 by 0.17 * 4 = 0.68 and an angle of 90. A square bear counts as
// horizontal and is not turned.
void PoseBear(JellyBearCtrl& bear, int rows, int columns) {
  const auto [shorter, longer] = std::minmax(rows, columns);
  const bool isSquare = rows == columns;
  const Vec3 scale = isSquare ? Vec3(kBearAlong * rows, kBearAcross * columns, 1)
                              : Vec3(kBearAcross * shorter, kBearAlong * longer, 1);
  bear.IsHorizontal = rows <= columns;
  bear.SetOriginScale(isSquare ? Vec3(kBearAlong * rows, kBearAlong * columns, 1) : scale);
  bear.JellyBearObj->SetLocalScale(scale);
  bear.JellyBearObj->SetLocalAngle(bear.IsHorizontal ? 0 : 90);
  bear.JellyBearObj->SetLocalPosition(Vec3(MiddleOf(rows, columns), 1));
}

}  // namespace

void PlacePieBomb(Board& board, const Ref<Grid>& anchor) {
  std::vector<GridPosition> area = board.CreateBigAreaCell(anchor, kPieSide, kPieSide, CellType::pie_bomb1);
  // Leaving before Create means that a bomb without room leaves no controller behind.
  if (area.empty()) return;
  PieBombCtrl& pie = Managers::specialCtrlManager->Create<PieBombCtrl>();
  pie.Init(std::move(area));
  // The skin takes its order from the anchor's middle cell, so it can be made only after the area
  // has been created.
  pie.skin = std::make_unique<SpriteSkin>(anchor->transform, false, anchor->GetMiddleCell()->info.ScreenOrderLayer);
  pie.skin->SetSkin(SpriteManager::Instance().GetPie1Sprite(kPieSlices));
  pie.skin->transform->SetLocalPosition(MiddleOf(kPieSide, kPieSide));
}

void PlaceCovering(Board& board, const CoveringEntry& entry) {
  const auto& [anchorPos, rows, columns, goal, count] = entry;
  // A size from the level data that is below 1 or larger than the board is dropped before any cell
  // is made.
  if (rows < 1 || columns < 1 || rows > board.Rows() || columns > board.Columns()) return;
  const Ref<Grid> anchor = board.FindGrid(anchorPos);
  std::vector<GridPosition> area = board.CreateBigAreaCell(anchor, rows, columns, CellType::covering);
  if (area.empty()) return;
  CoveringCtrl& covering = Managers::specialCtrlManager->Create<CoveringCtrl>();
  covering.Init(std::move(area));

  const Ref<Node> drawing = MakePiece("Covering", anchor->transform);
  BuildFrame(drawing->Find("Container/Bg"), rows, columns);
  drawing->FindDeep<SpriteRenderer>("ColorType")->SetSprite(CoveringIcon(goal));
  // The place of the last piece is the frame's full extent, so half of it is the centre: 1.585
  // across 3 columns.
  drawing->FindDeep("Basket")->SetLocalPosition(Vec2(FramePlace(columns, columns), FramePlace(rows, rows)) / 2.0f);
  covering.SetGoal(goal, count, drawing, drawing->FindDeep<SpriteRenderer>("Count"));
}

void PlaceJellyBear(Board& board, const LevelMatrix& bears, const Ref<Grid>& anchor) {
  const auto shape = JellyBears::BearAt(bears, anchor->gridPosition);
  if (!shape) return;
  std::vector<GridPosition> area = board.CreateBigAreaCell(anchor, shape->rows, shape->columns, CellType::jelly_bear);
  const auto isBare = [&](GridPosition pos) { return !board.GetGrid(pos)->GetCell(CellType::jelly); };
  // The test for an empty area is needed on its own, since any_of finds nothing in an empty range
  // and would let it through.
  if (area.empty() || std::ranges::any_of(area, isBare)) return;

  // The marker at the anchor supplies the drawing order. It is looked up before the controller is
  // created, so a failure here adds no controller.
  const Ref<BaseCell> cell = anchor->GetCell(CellType::jelly_bear);
  if (!cell) return Log::Error("no jelly bear could be made at {}", anchor->gridPosition);
  JellyBearCtrl& bear = Managers::specialCtrlManager->Create<JellyBearCtrl>();
  bear.Init(std::move(area));
  const int order = cell->info.ScreenOrderLayer;
  bear.skin = SkeletonSkin::FromTemplate("jellybear_generate", anchor->transform, order);
  bear.JellyBearObj = bear.skin->model;
  PoseBear(bear, shape->rows, shape->columns);
}

void JoinMushrooms(GridPosition pos) {
  Managers::specialCtrlManager->Mushrooms().AddPos(pos);
}

}  // namespace Zorvik::Match3Core::LargeObstacles
