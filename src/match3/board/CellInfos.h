#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match3/cells/CellType.h"

namespace Engine {
class AssetSource;
}

namespace Zorvik::Match3Core {

ENGINE_ENUM(CellLogicLayerType, bottom, middle, top, label);

/// The properties of one kind of cell. Every cell has a copy of its own, in which `HP` is its current hit points.
struct CellInfo {
  std::string Describe;
  CellType cellType{};
  CellLogicLayerType LayerType{};
  int HP = 0;
  /// Of the top obstacles on one grid, the highest takes the hits.
  int LogicLayer = 50;
  int ScreenOrderLayer = 10;
  bool IsSwapable = false;
  bool IsMoveable = false;
  bool AllowMatch = false;
  bool AllowCarpetSpread = false;
  /// Asked as well at the last hit point.
  bool AllowCarpetSpreadOnDie = false;
  bool CanSelectBySame = false;
  bool CanSelectByButterfly = false;
};

/// The data asset with every kind's properties: content/data/CellInfos.xml.
struct CellInfos {
  static constexpr std::string_view kAssetKind = "CellInfos";
  static std::shared_ptr<CellInfos> Load(const AssetSource& source);

  /// A kind without a record is logged, and gives nothing or 0.
  std::optional<CellInfo> GetInfo(CellType type) const;
  int GetScreenOrder(CellType type) const;
  /// All but the description.
  static CellInfo CopyCellInfo(const CellInfo& info);

  /// The side of a grid in world units, before the board is scaled to the screen.
  float CellSize = 1.28f;
  float CellUISize = 92;
  std::vector<CellInfo> AllCellInfos;
};

/// The game's asset, and its `CellSize`.
const CellInfos& CellProperties();
float CellSize();

}  // namespace Zorvik::Match3Core
