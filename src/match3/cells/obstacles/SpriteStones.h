#pragma once

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

/// A stone drawn by sprites, one for each stage. Once broken it reveals the first colourless cell under it.
class SpriteStone : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

protected:
  void Die(GridPosition selfPos) override { LeaveAndRevealNotedChild(selfPos); }
};

/// A stone that only blasts wear down, a stage at a time.
class Cell_hard_stone final : public SpriteStone {
public:
  using SpriteStone::SpriteStone;

  void SetInBoard(const Ref<Node>& parent) override;
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
};

/// A painted stone: blasts wear it down, and so do matches of its own colour beside it.
class Cell_color_stone final : public SpriteStone {
public:
  using SpriteStone::SpriteStone;

  void SetInBoard(const Ref<Node>& parent) override;
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
};

/// A barrel that falls and swaps with the pieces. Blasts and matches beside it wear it down.
class Cell_move_stone final : public SpriteStone {
public:
  using SpriteStone::SpriteStone;

  void SetInBoard(const Ref<Node>& parent) override;
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
};

/// An iron-bound barrel: as the barrel, but only blasts wear it down.
class Cell_hard_move_stone final : public SpriteStone {
public:
  using SpriteStone::SpriteStone;

  void SetInBoard(const Ref<Node>& parent) override;
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
};

}  // namespace Zorvik::Match3Core
