/*
 * Loads the property records of the cell kinds from XML and hands them out by kind. `Load` fills
 * one shared table from the root's attributes and children. Lookups go through `FindRecord`, which
 * logs a missing kind, and `GetInfo` gives out copies so that the table itself stays unchanged
 * during play. The free functions at the end reach the table that the game driver holds.
 */
#include "match3/board/CellInfos.h"

#include <algorithm>

#include "core/app/GameDriver.h"
#include "engine/assets/AssetSource.h"
#include "engine/base/Log.h"

namespace Zorvik::Match3Core {
namespace {

CellInfo ReadCellInfo(const XmlElement& element) {
  element.AllowOnly({"Describe", "cellType", "LayerType", "HP", "LogicLayer", "ScreenOrderLayer", "IsSwapable",
                     "IsMoveable", "AllowMatch", "AllowCarpetSpread", "AllowCarpetSpreadOnDie", "CanSelectBySame",
                     "CanSelectByButterfly"});
  CellInfo info;
  // The kind and its layer are demanded, for a record means nothing without them. The others are
  // read into fields that already hold defaults, such as 50 for `LogicLayer`.
  info.cellType = element.Require<CellType>("cellType");
  info.LayerType = element.Require<CellLogicLayerType>("LayerType");
  element.Read("Describe", info.Describe);
  element.Read("HP", info.HP);
  element.Read("LogicLayer", info.LogicLayer);
  element.Read("ScreenOrderLayer", info.ScreenOrderLayer);
  element.Read("IsSwapable", info.IsSwapable);
  element.Read("IsMoveable", info.IsMoveable);
  element.Read("AllowMatch", info.AllowMatch);
  element.Read("AllowCarpetSpread", info.AllowCarpetSpread);
  element.Read("AllowCarpetSpreadOnDie", info.AllowCarpetSpreadOnDie);
  element.Read("CanSelectBySame", info.CanSelectBySame);
  element.Read("CanSelectByButterfly", info.CanSelectByButterfly);
  return info;
}

const CellInfo* FindRecord(const std::vector<CellInfo>& records, CellType type) {
  // A linear search in file order, so the first of two records for one kind wins. The pointer
  // leads into the vector and holds only while that is not changed.
  const auto record = std::ranges::find(records, type, &CellInfo::cellType);
  if (record != records.end()) return &*record;
  Log::Info("Error  配置中无此枚举值：{}", type);
  return nullptr;
}

}  // namespace

std::shared_ptr<CellInfos> CellInfos::Load(const AssetSource& source) {
  const XmlElement root = source.Xml();
  const auto infos = std::make_shared<CellInfos>();
  root.Read("CellSize", infos->CellSize);
  root.Read("CellUISize", infos->CellUISize);
  for (const XmlElement& element : root.children) infos->AllCellInfos.push_back(ReadCellInfo(element));
  return infos;
}

std::optional<CellInfo> CellInfos::GetInfo(CellType type) const {
  const CellInfo* record = FindRecord(AllCellInfos, type);
  // The caller gets its own record, so lowering `HP` on one cell leaves the table and other cells
  // alone.
  return record ? std::optional(CopyCellInfo(*record)) : std::nullopt;
}

int CellInfos::GetScreenOrder(CellType type) const {
  // Reads the record in place, as one number needs no copy.
  const CellInfo* record = FindRecord(AllCellInfos, type);
  return record ? record->ScreenOrderLayer : 0;
}

CellInfo CellInfos::CopyCellInfo(const CellInfo& info) {
  CellInfo copy = info;
  // Spares every cell its own copy of a text that belongs to the table.
  copy.Describe.clear();
  return copy;
}

const CellInfos& CellProperties() {
  return GameDriver::Instance().CellInfos();
}

float CellSize() {
  return CellProperties().CellSize;
}

}  // namespace Zorvik::Match3Core
