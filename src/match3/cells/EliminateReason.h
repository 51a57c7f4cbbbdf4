#pragma once

#include "match3/board/GridPosition.h"
#include "match3/cells/CellType.h"
#include "match3/cells/ColorType.h"

namespace Zorvik::Match3Core {

ENGINE_ENUM(EliminateReasonType, none, color_match, color_combine_match, color_combine_match_comboPos, color_around,
            swap_or_double_click, prop_with_prop_swap, lock_around, line, bomb, same, butterfly, butterfly_end, pie,
            full_bomb, mushroom, magic_hammer, magic_bomb, reach_exit, victory_reward);

/// One hit on a board cell: `{.reasonType = EliminateReasonType::line, .haveFootCloth = true}`.
struct EliminateReason {
  EliminateReasonType reasonType = EliminateReasonType::none;
  /// The sender spreads foot cloth to whatever it hits.
  bool haveFootCloth = false;
  /// The colour and kind of the piece that caused it.
  ColorType color = ColorType::none;
  CellType cellType = CellType::none;
  /// The combine point of a merging match, or the other piece of a swap.
  GridPosition secondaryPosition = GridPosition::none;
  /// From 1, for a piece that merges into a combine point.
  int comboIndex = -1;

  /// The blasts that damage obstacles. A same-colour ray is not one of them.
  bool IsPropHit() const {
    using enum EliminateReasonType;
    return reasonType == line || reasonType == bomb || reasonType == butterfly || reasonType == butterfly_end ||
           reasonType == pie || reasonType == full_bomb || reasonType == magic_hammer;
  }

  bool IsColoredNeighbourHit() const {
    return reasonType == EliminateReasonType::color_around && color != ColorType::none;
  }

  /// Something happened beside the cell, not on it.
  bool IsAround() const {
    return reasonType == EliminateReasonType::color_around || reasonType == EliminateReasonType::lock_around;
  }
};

}  // namespace Zorvik::Match3Core
