#pragma once

#include "match3/cells/pieces/ColorPiece.h"

namespace Zorvik::Match3Core {

/// A piece that leaves a random cell in its place, drawn from one of the level's tables.
class HatchingPiece : public ColorPiece {
public:
  using ColorPiece::ColorPiece;

protected:
  virtual void CreateRandomCell(GridPosition selfPos) = 0;

private:
  void Die(GridPosition selfPos) final;
};

/// Hatches a piece, a special piece, a label, a timer bomb or a stone.
class Cell_egg final : public HatchingPiece {
public:
  using HatchingPiece::HatchingPiece;

private:
  void Remove(EliminateReasonType type, GridPosition selfPos) override;
  void CreateRandomCell(GridPosition selfPos) override;
};

/// Hatches only what helps: a piece, a special piece or a label.
class Cell_luck final : public HatchingPiece {
public:
  using HatchingPiece::HatchingPiece;

private:
  void Remove(EliminateReasonType type, GridPosition selfPos) override;
  void CreateRandomCell(GridPosition selfPos) override;
};

}  // namespace Zorvik::Match3Core
