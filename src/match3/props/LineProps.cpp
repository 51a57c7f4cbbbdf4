/*
 * Clears rows and columns from a centre outward. The three trigger functions describe each line as
 * a `Line` and pass it to Clear, which reports it to the goals and gives a LineTrigger routine to
 * PropManager::Fire. That routine waits, plays the effect, hits the centre, and then moves both
 * ends one grid per step until both have left the board. The triggers therefore return before
 * anything is hit, and whatever the routine needs later must be in the `Line` itself.
 */
#include "match3/props/LineProps.h"

#include <array>

#include "core/ConstDefine.h"
#include "core/audio/AudioType.h"
#include "engine/scene/Time.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/CameraManager.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/effects/GridShakeManager.h"
#include "match3/rules/goals/GoalMessage.h"
#include "match3/rules/goals/ScoreManager.h"

namespace Zorvik::Match3Core::LineProps {
namespace {

using namespace CellActions;

/// How a row differs from a column.
struct Axis {
  /// The direction that is hit first at each step.
  GridPosition along;
  /// Toward the first of the two lines beside it.
  GridPosition across;
  // For a line that fires as a single one; `bombEffect` takes its place in a triple line.
  std::string_view effect;
  std::string_view bombEffect;
  Layer layer;
  CameraShakeReason shake;
};

constexpr Axis kRow{GridPosition::left, GridPosition::up, "effect_line_2",
                    "effect_line_4",    Layer::Default,   CameraShakeReason::Line_Row};
constexpr Axis kColumn{GridPosition::up, GridPosition::left, "effect_line_1",
                       "effect_line_3",  Layer::Effect,      CameraShakeReason::Line_Col};

// Any kind but `tool_row` counts as a column, so the caller must pass one of the two line kinds.
const Axis& AxisOf(CellType kind) {
  return kind == CellType::tool_row ? kRow : kColumn;
}

// What a running LineTrigger needs, held by value because the routine outlives the call that
// started it.
struct Line {
  Axis axis;
  /// It may be a hole.
  GridPosition centre;
  // Worked out beforehand, since a centre that is a hole has no grid to take it from.
  Vec3 worldPosition;
  EliminateReason hit;
  bool isBombLine = false;
  // Stays false for triple lines, and for double lines, which add one shake of their own.
  bool canShake = false;
};

/// One end of a line on its way out. Each end picks up foot cloth for itself.
struct End {
  // `along` or its reverse; LineTrigger multiplies it by the distance from the centre.
  GridPosition step;
  EliminateReason hit;
};

/// No cell at the centre will pass a hit on to the jelly.
bool LeavesJellyBare(const Grid& grid) {
  const CellType type = grid.GetMiddleCellType();
  // A line piece or a bomb at the centre counts as bare unless an obstacle lies on top of it.
  return type == CellType::none || ((IsLineTool(type) || type == CellType::tool_bomb) && !grid.HasTopObstacle());
}

void HitCentre(Grid& grid, const EliminateReason& hit) {
  PropManager& props = *Managers::propManager;
  const GridPosition pos = grid.gridPosition;
  Managers::gridShakeManager->StartNormalShake(pos);
  if (hit.haveFootCloth) LayFootCloth(pos);
  if (LeavesJellyBare(grid)) props.TriggerBottomCell(pos);
  // A busy centre is spared the hit itself, but its cloth, its jelly and its neighbours are still
  // dealt with.
  if (!grid.IsBusy()) {
    // The lock goes on before the hit, and the `true` lets the hit through that same lock.
    grid.SetLockType(LockReasonType::prop_range);
    grid.BeTriggered(hit, true);
  }
  // The neighbours get this reason in place of the line's own hit. With `line` as the cause,
  // TriggerAroundCells does not stop early, but it clears the colour.
  const EliminateReason around{.reasonType = EliminateReasonType::color_around, .cellType = CellType::tool_col};
  props.TriggerAroundCells(pos, around, EliminateReasonType::line);
}

// Cloth is laid only beyond the grid where it was picked up. If an end sets out without any and
// the second grid has carpet, grid 1 changes nothing, grid 2 sets the flag, and grid 3 is the
// first to be covered.
void TrySpreadFootclothLineRoad(const Grid& grid, EliminateReason& hit) {
  if (!grid.CanSpreadFootCloth()) return;
  if (hit.haveFootCloth) {
    LayFootCloth(grid.gridPosition);
  } else {
    hit.haveFootCloth = HasCarpet(grid.gridPosition);
  }
}

/// False when the end has left the board.
bool HitEnd(GridPosition pos, EliminateReason& hit) {
  if (const Ref<Grid> grid = Managers::board->FindGrid(pos)) {
    // Goes before the hit, so that the reason already carries cloth found on this very grid.
    TrySpreadFootclothLineRoad(*grid, hit);
    Managers::gridShakeManager->StartNormalShake(pos);
    grid->BeTriggered(hit);
  }
  // Asks for the boundary and not for a grid, so a hole inside the board does not stop the end.
  return !Managers::board->IsOutOfBoundary(pos);
}

// Takes the line by value, which keeps it in the routine's frame across the waits.
Routine LineTrigger(Line line) {
  // Every step is timed from the start, so that the hits keep up with the rockets at any frame rate.
  double due = Time::Now() + Tuning().LineStartBoomEffectAndTriggerDelay;
  while (Time::Now() < due) co_await NextFrame();
  if (line.canShake) Managers::cameraManager->AddShake(line.axis.shake, line.centre);
  EffectManager::Instance().PlayEffect(line.isBombLine ? line.axis.bombEffect : line.axis.effect, line.worldPosition,
                                       true, line.axis.layer);

  due += Tuning().LineStartBoomEffectThenTriggerDelay;
  while (Time::Now() < due) co_await NextFrame();
  // With a hole at the centre only this hit is left out; both ends still run.
  if (Managers::board->IsVaildPos(line.centre)) HitCentre(GridAt(line.centre), line.hit);

  // Each end has its own copy of the hit, so carpet found on one side does not spread to the
  // other.
  std::array ends{End{line.axis.along, line.hit}, End{line.axis.along * -1, line.hit}};
  bool isOnBoard = true;
  for (int distance = 1; isOnBoard; ++distance) {
    // Adds to the planned time and not to the present one, so a late frame causes no drift. With
    // the centre hit due at 1.00 and an interval of 0.05, distance 3 is due at 1.15, and one long
    // frame may carry out several steps.
    due += Tuning().LineTriggerPerCellInterval;
    while (Time::Now() < due) co_await NextFrame();
    // Asked again before each step, so a line that is under way can end early and leave its
    // remaining grids unhit.
    if (EliminateManager::Instance().LockBoard()) co_return;
    isOnBoard = false;
    // `|=` does not short-circuit, so both ends are hit at every step. With columns 0 to 8 and the
    // centre at 2, the left end is off at distance 3, but the loop goes on until the right end is
    // off at 7.
    for (End& end : ends) isOnBoard |= HitEnd(line.centre + end.step * distance, end.hit);
  }
}

// The goal event goes out at once, ahead of the routine's first wait, and once for each line.
void Clear(const Line& line) {
  Bus::Publish(ConstDefine::Event_CellBeCollect, {.goalType = GoalType::tool_line, .position = line.worldPosition});
  Managers::propManager->Fire(LineTrigger(line));
}

}  // namespace

ScoreReason ScoreOf(CellType kind) {
  return kind == CellType::tool_row ? ScoreReason::Trigger_Row : ScoreReason::Trigger_Col;
}

void TriggerSingleLine(CellType kind, const Activation& centre, bool canShake) {
  Clear({.axis = AxisOf(kind),
         .centre = centre.pos,
         .worldPosition = centre.WorldPosition(),
         .hit = centre.Hit(EliminateReasonType::line),
         .canShake = canShake});
}

void TriggerTripleLine(CellType kind, const Activation& centre) {
  const Axis& axis = AxisOf(kind);
  for (const int side : {0, 1, -1}) {
    // For a row this gives the centre line, then the one above, then the one below.
    const GridPosition offset = axis.across * side;
    // Measured from the centre grid's transform, so that a line beyond the edge, which has no
    // grid, still gets a place.
    const Vec3 position = GridAt(centre.pos).transform->ToWorld(Vec3(offset.column, offset.row, 0) * CellSize());
    if (Managers::board->IsOutOfBoundary(centre.pos + offset)) {
      // Waits as long as LineTrigger does before its effect, so that all three are seen together.
      // No goal event and no hits come from this line.
      Activation::Later(Tuning().LineStartBoomEffectAndTriggerDelay, [effect = axis.bombEffect, position] {
        EffectManager::Instance().PlayEffect(effect, position, true, Layer::Effect);
      });
    } else {
      Clear({.axis = axis,
             .centre = centre.pos + offset,
             .worldPosition = position,
             .hit = centre.Hit(EliminateReasonType::line),
             .isBombLine = true});
    }
  }
}

void TriggerDoubleLine(const Activation& line) {
  AddScore(ScoreReason::Col_Row);
  PlayAudio(AudioType::sound_tool_line);
  PublishCollect(line.pos, GoalType::tool_line_line);
  // Needed here because TriggerSingleLine leaves the centre piece alone.
  line.RemoveAfterDieAnim(EliminateReasonType::line);
  // Neither line shakes the camera, as the Line_Line shake below stands for both.
  TriggerSingleLine(CellType::tool_col, line, false);
  TriggerSingleLine(CellType::tool_row, line, false);
  // The same delay as at the start of LineTrigger, so this effect begins together with those of
  // the two lines.
  Activation::Later(Tuning().LineStartBoomEffectAndTriggerDelay, [line] {
    line.PlayEffect("effect_lineline");
    Managers::cameraManager->AddShake(CameraShakeReason::Line_Line, line.pos);
  });
}

}  // namespace Zorvik::Match3Core::LineProps
