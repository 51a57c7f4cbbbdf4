/*
 * Chooses the picture for each part of the board and lays it as a node under a given parent.
 * BordersAt, FloorAt and RoadAt only pick template names from the neighbourhood of a position,
 * while the Lay functions walk the layout or road and create the tiles. Everything is placed
 * through PlaceOf, so the parent's own position and scale move the whole board together.
 */
#include "match3/board/building/BoardTiles.h"

#include <array>
#include <optional>

#include "core/resource/RTemplate.h"
#include "engine/render/Renderer.h"
#include "match3/board/CellInfos.h"
#include "match3/board/file/LevelData.h"

namespace Zorvik::Match3Core::BoardTiles {
namespace {

// Higher orders are drawn later: roads lie over the floor but under the frame, and wall bars cover
// all three.
constexpr int kFloorOrder = -10;
constexpr int kRoadOrder = -6;
constexpr int kBorderOrder = -5;
constexpr int kWallBarOrder = 30;

constexpr GridPosition kUp = GridPosition::up;
constexpr GridPosition kDown = GridPosition::down;
constexpr GridPosition kLeft = GridPosition::left;
constexpr GridPosition kRight = GridPosition::right;

/// A part of the frame, at the corner between two sides of a position.
struct FramePart {
  std::string_view name;
  // For a half edge this is the side without a grid, so the order of the two sides matters there;
  // for a corner they can be swapped.
  GridPosition side;
  GridPosition otherSide;
};

constexpr FramePart kInnerCorners[] = {{"map_right_up_inside", kUp, kRight},
                                       {"map_right_down_inside", kDown, kRight},
                                       {"map_left_up_inside", kUp, kLeft},
                                       {"map_left_down_inside", kDown, kLeft}};

constexpr FramePart kOuterCorners[] = {{"map_right_up_outside", kUp, kRight},
                                       {"map_left_up_outside", kUp, kLeft},
                                       {"map_right_down_outside", kDown, kRight},
                                       {"map_left_down_outside", kDown, kLeft}};

// The half of the open `side` from which the edge runs straight on into the grid on `otherSide`.
constexpr FramePart kHalfEdges[] = {{"map_up_lefthalf", kUp, kLeft},       {"map_up_righthalf", kUp, kRight},
                                    {"map_down_lefthalf", kDown, kLeft},   {"map_down_righthalf", kDown, kRight},
                                    {"map_left_downhalf", kLeft, kDown},   {"map_left_uphalf", kLeft, kUp},
                                    {"map_right_downhalf", kRight, kDown}, {"map_right_uphalf", kRight, kUp}};

// The rows and columns of kRoadTiles follow this order, so the two have to change together.
constexpr std::array kHeadings{kUp, kRight, kDown, kLeft};

// By the heading that enters, then by the heading that leaves.
constexpr std::string_view kRoadTiles[4][4] = {
    {"road_Up", "road_ClockwiseUpLeft", "", "road_CounterclockwiseUpRight"},
    {"road_CounterclockwiseDownRight", "road_Right", "road_ClockwiseUpRight", ""},
    {"", "road_CounterclockwiseDownLeft", "road_Down", "road_ClockwiseDownRight"},
    {"road_ClockwiseDownLeft", "", "road_CounterclockwiseUpLeft", "road_Left"}};

// Gives the index of a step to a direct neighbour. A longer or diagonal step, or none at all, has
// no heading.
std::optional<std::size_t> HeadingOf(GridPosition step) {
  const auto heading = std::ranges::find(kHeadings, step);
  return heading == kHeadings.end() ? std::nullopt : std::optional<std::size_t>(heading - kHeadings.begin());
}

void CreateArea(std::string_view name, const Ref<Node>& parent, int sortingOrder, Vec3 place) {
  const Ref<Node> tile = RTemplate::Instance().Instantiate(TEMPLATETYPE::Piece, name, parent);
  // A picture that could not be created is left out, and the rest of the board is still laid.
  if (!tile) return;
  if (Renderer* renderer = tile->Get<Renderer>()) renderer->SetSortingOrder(sortingOrder);
  tile->SetLocalPosition(place);
}

}  // namespace

Vec3 PlaceOf(GridPosition pos) {
  return Vec3(pos.column, pos.row, 0) * CellSize();
}

// A hole and a grid never both draw the same corner. If the grid above is missing but the one
// diagonally up and left exists, this grid draws nothing there, and the hole above draws its inner
// corner instead.
std::vector<std::string_view> BordersAt(const LevelLayout& layout, GridPosition pos) {
  const auto hasGrid = [&](GridPosition step) { return layout.HasCell(pos + step); };
  const auto isOpen = [&](const FramePart& part) {
    // The diagonal counts too: with a grid there the edge does not run straight on but bends
    // inward.
    return !hasGrid(part.side) && !hasGrid(part.side + part.otherSide);
  };

  std::vector<std::string_view> names;
  if (!layout.HasCell(pos)) {
    for (const FramePart& part : kInnerCorners) {
      if (hasGrid(part.side) && hasGrid(part.otherSide)) names.push_back(part.name);
    }
    return names;
  }
  for (const FramePart& part : kOuterCorners) {
    // A grid without neighbours gets the four outer corners and no half edge. Two grids side by
    // side get two corners and two half edges each, which join into one outline.
    if (isOpen(part) && !hasGrid(part.otherSide)) names.push_back(part.name);
  }
  for (const FramePart& part : kHalfEdges) {
    if (isOpen(part) && hasGrid(part.otherSide)) names.push_back(part.name);
  }
  return names;
}

std::string_view FloorAt(GridPosition pos, int columnCount) {
  // With nine columns, (0, 0) gives 0, (0, 1) gives 1 and (1, 0) gives 9, so neighbours differ in
  // both directions.
  return (pos.row * columnCount + pos.column) % 2 == 0 ? "Grid1" : "Grid2";
}

std::string_view RoadAt(GridPosition previous, GridPosition current, GridPosition next) {
  const auto entering = HeadingOf(current - previous);
  const auto leaving = HeadingOf(next - current);
  if (!entering && !leaving) return {};
  // Where only one side touches a neighbour, its heading is used for both, which gives a straight
  // tile and so ends an open road. Entering upward and leaving to the right reads row 0, column 1.
  return kRoadTiles[entering ? *entering : *leaving][leaving ? *leaving : *entering];
}

void LayFloorAndFrame(const LevelLayout& layout, const Ref<Node>& parent) {
  // Holes are visited as well, because they carry the inner corners; only the floor needs a grid.
  for (const GridPosition pos : layout.map.Positions()) {
    for (const std::string_view name : BordersAt(layout, pos)) CreateArea(name, parent, kBorderOrder, PlaceOf(pos));
    if (layout.HasCell(pos)) CreateArea(FloorAt(pos, layout.map.Columns()), parent, kFloorOrder, PlaceOf(pos));
  }
}

void LayRoad(const std::vector<GridPosition>& road, const Ref<Node>& parent) {
  const std::size_t count = road.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Adding count before subtracting 1 keeps the unsigned index from wrapping at i = 0. The ends
    // of an open road take each other as neighbours, but they are too far apart to have a heading.
    // A road of one position draws nothing.
    const std::string_view name = RoadAt(road[(i + count - 1) % count], road[i], road[(i + 1) % count]);
    if (!name.empty()) CreateArea(name, parent, kRoadOrder, PlaceOf(road[i]));
  }
}

void LayWallBar(GridPosition first, GridPosition second, const Ref<Node>& parent) {
  // Grids in one row are parted by a bar between columns, otherwise by one between rows. The bar
  // stands midway: columns 3 and 4 put it at 3.5 cells.
  const char* const name = first.row == second.row ? "map_bar_d0" : "map_bar_d1";
  CreateArea(name, parent, kWallBarOrder, (PlaceOf(first) + PlaceOf(second)) / 2.0f);
}

}  // namespace Zorvik::Match3Core::BoardTiles
