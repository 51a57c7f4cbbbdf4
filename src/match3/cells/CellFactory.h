#pragma once

#include <memory>

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

/// Knows the class of each kind of cell.
namespace CellFactory {

using Maker = std::unique_ptr<BaseCell> (*)(const CellInfo& info);

void Register(CellType type, Maker maker);
/// A new, colourless cell that no pool knows; null for a kind without a class.
std::unique_ptr<BaseCell> Make(CellType type);

}  // namespace CellFactory

/// Makes `T`, constructed from a `CellInfo`, the class of a kind. In its source file:
/// `const RegisterCell<Cell_stone> kRegistration(CellType::stone);`
template <class T>
struct RegisterCell {
  explicit RegisterCell(CellType type) {
    CellFactory::Register(type,
                          [](const CellInfo& info) -> std::unique_ptr<BaseCell> { return std::make_unique<T>(info); });
  }
};

}  // namespace Zorvik::Match3Core
