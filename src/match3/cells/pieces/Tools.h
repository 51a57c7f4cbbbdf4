/*
 * Declares the special pieces, each of which adds to `ToolCell` its own answer to a hit and, where
 * needed, its own idle or leaving animation.
 */
#pragma once

#include "core/timer/Timer.h"
#include "match3/cells/pieces/ToolCell.h"

namespace Zorvik::Match3Core {

/// The rocket that clears its row or its column.
class Cell_tool_line final : public ToolCell {
public:
  explicit Cell_tool_line(const CellInfo& info);

  void DieAnim(EliminateReasonType type, std::function<void()> onComplete) override;

private:
  void Hit(const EliminateReason& reason, GridPosition selfPos) override;

  // The pending hiding of the rocket's grid. A new hit that hides it replaces the timer, so at
  // most one runs.
  Timer changeScaleTimer_;
};

using Cell_tool_row = Cell_tool_line;
using Cell_tool_col = Cell_tool_line;

class Cell_tool_bomb final : public ToolCell {
public:
  explicit Cell_tool_bomb(const CellInfo& info);

  // Also sets the state of the model's `Animator`, where there is one.
  void IdleAnim() override;

private:
  void Hit(const EliminateReason& reason, GridPosition selfPos) override;
};

class Cell_tool_butterfly final : public ToolCell {
public:
  explicit Cell_tool_butterfly(const CellInfo& info);

  void DieAnim(EliminateReasonType type, std::function<void()> onComplete) override;

private:
  void Hit(const EliminateReason& reason, GridPosition selfPos) override;
};

/// The lantern that clears a colour.
class Cell_tool_same final : public ToolCell {
public:
  explicit Cell_tool_same(const CellInfo& info);

  void DieAnim(EliminateReasonType type, std::function<void()> onComplete) override;

private:
  void Hit(const EliminateReason& reason, GridPosition selfPos) override;
  // True for `pie` and `full_bomb`; `Hit` asks it before anything else.
  bool RemovesUnfired(const EliminateReason& reason) const override;
  void Die(GridPosition selfPos) override;
};

}  // namespace Zorvik::Match3Core
