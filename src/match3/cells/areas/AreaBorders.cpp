/*
 * Draws the edge of an area with tiles that sit on the corner points between cells.
 * `UpdateBordersAt` asks which of the four cells around a point are covered, `PictureOf` turns the
 * answer into one or two picture names, and `AreaCombine` shows them on its two sprites. Tiles are
 * made on first update and reused until `DisposeBorders`.
 */
#include "match3/cells/areas/AreaBorders.h"

#include <fmt/format.h>

#include "engine/render/SpriteRenderer.h"
#include "match3/board/Board.h"
#include "match3/board/CellInfos.h"
#include "match3/board/Managers.h"
#include "match3/cells/SpriteManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr std::string_view kCentre = "center_solid";

void Place(CellCombineSkin& skin, const AreaLook& look, std::string_view part, Vec3 place) {
  if (!skin.sprite) return;
  // An empty part hides the sprite, which is how a tile loses its picture when the area shrinks.
  skin.node->SetActive(!part.empty());
  if (part.empty()) return;
  skin.sprite->SetSprite(SpriteManager::Instance().GetSprite(look.Name(part)));
  skin.node->SetLocalPosition(place);
}

}  // namespace

std::string AreaLook::Name(std::string_view part) const {
  // The centre's name is used whole, without stem or suffix.
  if (part == kCentre) return std::string(centre);
  return fmt::format("{}_{}{}", stem, part, suffix);
}

TilePicture PictureOf(bool below, bool above, bool belowRight, bool aboveRight) {
  // One bit per cell: `below` 1, `above` 2, `belowRight` 4, `aboveRight` 8. With both lower cells
  // covered the mask is 0b0101, and the point lies on the area's top edge: "side_up".
  const int mask = below | above << 1 | belowRight << 2 | aboveRight << 3;
  switch (mask) {
    case 0b0001: return {"out_corner_upright", {}};
    case 0b0100: return {"out_corner_upleft", {}};
    case 0b0010: return {"out_corner_downright", {}};
    case 0b1000: return {"out_corner_downleft", {}};
    case 0b0101: return {"side_up", {}};
    case 0b1010: return {"side_down", {}};
    case 0b1100: return {"side_left", {}};
    case 0b0011: return {"side_right", {}};
    case 0b1001: return {"out_corner_upright", "out_corner_downleft"};
    case 0b0110: return {"out_corner_downright", "out_corner_upleft"};
    case 0b1110: return {"inner_corner_downleft", {}};
    case 0b1011: return {"inner_corner_downright", {}};
    case 0b1101: return {"inner_corner_upleft", {}};
    case 0b0111: return {"inner_corner_upright", {}};
    case 0b1111: return {kCentre, {}};
    default: return {};
  }
}

AreaCombine::AreaCombine(const Ref<Node>& parent, int sortingOrder)
    : skin_(parent, sortingOrder), skin2_(parent, sortingOrder) {
  skin_.node->SetActive(false);
  skin2_.node->SetActive(false);
}

AreaCombine::~AreaCombine() {
  for (CellCombineSkin* skin : {&skin_, &skin2_}) {
    skin->Dispose();
    if (skin->node) skin->node->Destroy();
  }
}

void AreaCombine::Show(const AreaLook& look, GridPosition key, TilePicture picture) {
  const float half = CellSize() / 2;
  // Half a cell right and up from the key's centre: row 2, column 3 gives 3.5 and 2.5 cell sizes.
  const Vec3 place(key.column * CellSize() + half, key.row * CellSize() + half, 0);
  Place(skin_, look, picture.main, place);
  Place(skin2_, look, picture.second, place);
  shown_ = picture;
}

AreaCtrl::AreaCtrl(CellType type, AreaLook look, std::optional<int> sortingOrder)
    : BaseLargeCellCtrl(type), look_(look), sortingOrder_(sortingOrder) {}

void AreaCtrl::UpdateBorderAt(GridPosition key) {
  auto& tile = borders_[key];
  if (!tile) {
    const int order = sortingOrder_.value_or(CellProperties().GetScreenOrder(cellType));
    tile = std::make_unique<AreaCombine>(Managers::board->bordersTrans, order);
  }
  tile->Show(look_, key,
             PictureOf(HasCarpet(key), HasCarpet(key + GridPosition::up), HasCarpet(key + GridPosition::right),
                       HasCarpet(key + GridPosition::topRight)));
}

// Call it after the area's list has changed, since the tiles read `HasCarpet` afresh. The four
// tiles that touch the grid are among the nine.
void AreaCtrl::UpdateBordersAt(GridPosition pos) {
  UpdateBorderAt(pos);
  for (const GridPosition step : GridPosition::eightNeighbours) UpdateBorderAt(pos + step);
}

TilePicture AreaCtrl::TileAt(GridPosition key) const {
  // Searched with `find`, because `[]` would add an empty entry for a key never drawn.
  const auto tile = borders_.find(key);
  return tile != borders_.end() ? tile->second->Shown() : TilePicture{};
}

void AreaCtrl::DisposeBorders() {
  // Dropping a tile runs its destructor, which destroys both of its nodes.
  borders_.clear();
}

}  // namespace Zorvik::Match3Core
