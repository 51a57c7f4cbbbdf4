#pragma once

#include <memory>

#include "engine/base/Signal.h"
#include "match3/cells/large/BaseLargeCellCtrl.h"
#include "match3/cells/skins/SpriteSkin.h"
#include "match3/rules/goals/GoalMessage.h"

namespace Zorvik::Match3Core {

/// An area that charges while pieces of one goal are collected anywhere; charged, it hits every other free cell.
class EnergyBombCtrl final : public BaseLargeCellCtrl {
public:
  EnergyBombCtrl() : BaseLargeCellCtrl(CellType::energy_bomb) {}

  /// Arms it: it listens until it fires or the level ends.
  void SetGoal(GoalType type, int count);
  /// Collections still needed.
  int Count() const { return count_; }

  std::unique_ptr<SpriteSkin> skin;

private:
  void CellBeCollect(const GoalMessage& message);
  void Fire();

  GoalType goalType_ = GoalType::none;
  Subscription collectEvent_;
  int count_ = 0;
};

}  // namespace Zorvik::Match3Core
