#pragma once

#include <memory>

#include "match3/cells/CellType.h"

namespace Zorvik::Match3Core {

class IPropCreateStrategy {
public:
  virtual ~IPropCreateStrategy() = default;
};

class CreateLevelCompletedPropStrategy final : public IPropCreateStrategy {};

class PropCreator {
public:
  explicit PropCreator(std::unique_ptr<IPropCreateStrategy> strategy);
  CellType GetPropType() const;
};

}  // namespace Zorvik::Match3Core
