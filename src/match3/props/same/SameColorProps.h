#pragma once

#include <functional>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/routine/Routine.h"
#include "match3/board/LevelObject.h"
#include "match3/cells/EliminateReason.h"

namespace Zorvik::Match3Core {

/// What the same-colour piece does: alone, with another special piece, and with its twin.
/// Nothing falls from the first activation until the last one has ended.
class SameColorProps final : public LevelObject {
public:
  using Positions = std::vector<GridPosition>;

  /// `dieAction` takes the piece off the board.
  void SameTrigger(EliminateReason reason, GridPosition selfPos, std::function<void()> dieAction);

  /// The pieces of that colour that a ray may take; for no colour, those of the most frequent, and lowest, one.
  static Positions GetRainbowTriggerPositions(ColorType color);

private:
  /// One volley of rays.
  struct Volley {
    GridPosition from;
    Positions targets;
    /// What the targets turn into; none when they are only removed.
    CellType becomes;
    ColorType color;
    bool haveFootCloth;

    /// From the hit until the last ray has had its time on the screen.
    float CompleteTime() const;
    /// Between the launches of two pairs of rays.
    float TrailInterval() const;
    EliminateReason Hit() const { return {.reasonType = EliminateReasonType::same, .haveFootCloth = haveFootCloth}; }
  };

  void Begin(GridPosition selfPos);
  void Finish();

  void FireRays(const EliminateReason& reason, GridPosition selfPos, CellType becomes, std::function<void()> dieAction);
  Routine Charge(GridPosition pos, float completeTime);
  Routine DelayTrail(Volley volley);
  Routine OnRainbowTrailTarget(GridPosition target, CellType becomes, EliminateReason hit);
  void Mark(GridPosition target);
  Routine Convert(GridPosition target, CellType becomes, EliminateReason hit);
  void Complete(const Volley& volley);

  void TriggerDoubleSame(GridPosition selfPos, GridPosition secondaryPosition, bool haveFootCloth);

  int currentHaveSameCount_ = 0;
  /// Clears the marks of every volley, at the next completion of any.
  Signal<> sameComplete_;
};

}  // namespace Zorvik::Match3Core
