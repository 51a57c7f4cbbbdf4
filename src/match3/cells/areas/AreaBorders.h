#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "match3/cells/large/BaseLargeCellCtrl.h"
#include "match3/cells/skins/CellCombineSkin.h"

namespace Zorvik::Match3Core {

/// The tile pictures of one area: "chocolate_side_up", and a centre of its own.
struct AreaLook {
  std::string_view stem;
  /// After each edge picture's name: jelly's end in "1".
  std::string_view suffix;
  std::string_view centre;

  std::string Name(std::string_view part) const;
};

/// What the tile on a corner point shows. `second` is set only where two cells touch at that corner alone.
struct TilePicture {
  std::string_view main;
  std::string_view second;

  bool operator==(const TilePicture&) const = default;
};

/// The cells around a corner point: `below` and `above` on its left, `belowRight` and `aboveRight` on its right.
TilePicture PictureOf(bool below, bool above, bool belowRight, bool aboveRight);

/// The tile on the corner point at the top right of its key's grid, with a second sprite for the diagonal cases.
class AreaCombine {
public:
  AreaCombine(const Ref<Node>& parent, int sortingOrder);
  ~AreaCombine();
  AreaCombine(const AreaCombine&) = delete;
  AreaCombine& operator=(const AreaCombine&) = delete;

  void Show(const AreaLook& look, GridPosition key, TilePicture picture);
  TilePicture Shown() const { return shown_; }

private:
  CellCombineSkin skin_;
  CellCombineSkin skin2_;
  TilePicture shown_;
};

/// An area held as a list of grids, drawn by tiles that stay with their corner point for the level.
class AreaCtrl : public BaseLargeCellCtrl {
public:
  /// Without a sorting order, the tiles draw at the kind's own.
  AreaCtrl(CellType type, AreaLook look, std::optional<int> sortingOrder = std::nullopt);

  bool HasCarpet(GridPosition pos) const { return Covers(pos); }
  void UpdateBorderAt(GridPosition key);
  /// The nine tiles that touch the grid or its neighbours.
  void UpdateBordersAt(GridPosition pos);
  /// What the tile on that key shows; nothing for a key never drawn.
  TilePicture TileAt(GridPosition key) const;

protected:
  /// Lets go of every tile.
  void DisposeBorders();

private:
  AreaLook look_;
  std::optional<int> sortingOrder_;
  std::map<GridPosition, std::unique_ptr<AreaCombine>> borders_;
};

}  // namespace Zorvik::Match3Core
