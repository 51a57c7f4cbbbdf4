#pragma once

#include <set>

#include "engine/base/Object.h"
#include "match3/cells/EliminateReason.h"
#include "match3/cells/large/BaseLargeCellCtrl.h"
#include "match3/cells/skins/SpriteSkin.h"

namespace Zorvik::Match3Core {

class Grid;

/// A pie of eight slices over 2 x 2 cells. Each hit takes a slice; the last sets off a wave that hits every free cell.
class PieBombCtrl final : public BaseLargeCellCtrl {
public:
  static constexpr int kSlices = 8;

  PieBombCtrl() : BaseLargeCellCtrl(CellType::pie_bomb1) {}

  void Init(std::vector<GridPosition> gpList) override;
  /// A hit on one of its cells, passed on by that cell.
  void BeTrigger(EliminateReason reason, GridPosition selfPos);
  int Hp() const { return hp_; }

  std::unique_ptr<SpriteSkin> skin;

private:
  void TakeSlice(GridPosition selfPos);
  void Blast(GridPosition centre);
  /// The wave has reached `grid`.
  void TriggerGrid(Grid& grid);
  void Remove();
  std::optional<GoalMessage> DepartureGoal() const override;

  int hp_ = kSlices;
  std::set<GridPosition> prepare2Trigger_;
  /// Owns the wave's callback while the blast lasts.
  Scope blast_;
};

}  // namespace Zorvik::Match3Core
