/*
 * Maps each kind of cell to a function that constructs it; registrations fill the map and Make
 * looks kinds up in it.
 */
#include "match3/cells/CellFactory.h"

#include <map>

#include "engine/base/Log.h"

namespace Zorvik::Match3Core::CellFactory {
namespace {

// A local static exists from its first use, so registrations made by static objects in other
// source files can run in any order.
std::map<CellType, Maker>& Makers() {
  static std::map<CellType, Maker> makers;
  return makers;
}

}  // namespace

void Register(CellType type, Maker maker) {
  Makers()[type] = maker;
}

std::unique_ptr<BaseCell> Make(CellType type) {
  const std::optional<CellInfo> info = CellProperties().GetInfo(type);
  if (!info) return nullptr;
  if (const auto maker = Makers().find(type); maker != Makers().end()) return maker->second(*info);
  // Kinds in other layers may lack a class without a note in the log.
  if (info->LayerType == CellLogicLayerType::middle) Log::Info("Error 无该枚举型：{}", type);
  return nullptr;
}

}  // namespace Zorvik::Match3Core::CellFactory
