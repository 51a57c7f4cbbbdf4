#pragma once

#include <string_view>

#include "match3/props/PropManager.h"
#include "match3/props/effects/EffectObject.h"
#include "progress/recorders/RecorderType.h"

namespace Zorvik::Match3Core {

enum class DistortType : int;

/// The wave that distorts the screen `delay` seconds after a boom effect has begun.
struct Ripple {
  DistortType type;
  float delay;
  float seconds;
};

/// One special piece going off, and the steps that the kinds share.
struct Activation {
  GridPosition pos;
  bool haveFootCloth = false;
  /// Empty for a piece that a butterfly has brought, which never stood on the board.
  PropManager::DieAction dieAction = {};

  /// Counts a piece of that kind for the tasks and achievements.
  static void Record(RecorderType kind);
  /// The piece there ignores every further hit.
  static void MarkFiring(GridPosition pos);
  /// For a step that need not keep the turn open. It ends with the level.
  static void Later(float seconds, std::function<void()> action);

  Vec3 WorldPosition() const;
  EliminateReason Hit(EliminateReasonType type) const { return {.reasonType = type, .haveFootCloth = haveFootCloth}; }
  /// On its grid, in the layer "Default". Empty when there is no such effect.
  Ref<EffectObject> PlayEffect(std::string_view name) const;
  void PlayRipple(Ripple ripple) const;

  /// Takes the piece off the board and frees its grid.
  void Remove() const;
  void RemoveAfterDieAnim(EliminateReasonType type) const;

  /// Locks `area` now and hits it after `delay`, from the middle outward. Gives the grids that will be hit.
  /// Foot cloth spreads over the whole area all the same.
  PropManager::Positions Blast(PropManager::Positions area, EliminateReasonType type, float delay) const;
};

}  // namespace Zorvik::Match3Core
