/*
 * Pushes the moving layer of grids away from a blast and brings it back to rest. Neighbour shakes
 * enter the table at once; range shakes run as a routine whose growing radius enters the grids it
 * reaches. Update then advances the entries, outward at a constant speed to the farthest point and
 * back along a curve timed in seconds. Removals asked for during that walk wait in a queue until
 * it is over, because the step in hand still refers to its entry.
 */
#include "match3/props/effects/GridShakeManager.h"

#include "engine/scene/Time.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/CellInfos.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/board/MoveGridData.h"
#include "match3/rules/falling/FallDownManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr float kRecoverSeconds = 0.9f;
// Compared after the factor is applied: a curve value of 0.1 gives 0.04 with the factor 0.4 and
// starts nothing, but 0.25 with 2.5 and shakes.
constexpr float kWeakestShake = 0.05f;

constexpr float kSingleBombFactor = 0.5f;
constexpr float kDoubleBombFactor = 1;
constexpr float kFullBoardFactor = 2.5f;
constexpr float kDoubleButterflyFactor = 0.4f;

bool BoardLocked() {
  return EliminateManager::Instance().LockBoard();
}

bool FallingAllowed() {
  return Managers::fallManager && Managers::fallManager->AllowFallDown();
}

/// The distance between neighbouring grids on the screen.
float Pitch() {
  return CellSize() * Managers::board->AdjustBoardRatio();
}

// The shakes move the transform of moveGrid and not this one, so a shake that replaces a running
// one still starts from the true rest place.
Vec3 RestPosition(const Grid& grid) {
  return grid.transform->Position();
}

}  // namespace

bool GridShakeManager::CanShake(GridPosition pos) const {
  if (!Managers::board->IsVaildPos(pos)) return false;
  const Ref<Grid> grid = Managers::board->GetGrid(pos);
  return grid && grid->moveGrid && !grid->moveGrid->IsFallDown && grid->IsMoveable();
}

void GridShakeManager::Shake(const Grid& grid, const Grid& centre, float magnitude) {
  const Vec3 away = RestPosition(grid) - RestPosition(centre);
  const float length = glm::length(away);
  // The centre grid has no way to go. The zero vector avoids a division by zero and makes MaxPos
  // equal StartPos, so its shake turns back on the first step.
  const Vec3 direction = length > 0 ? away / length : Vec3(0);
  ShakeInfo shake{.Magnitude = magnitude,
                  .StartPos = RestPosition(grid),
                  .NorDir = direction,
                  .MaxPos = RestPosition(grid) + direction * Tuning().ExplosionMaxAmplitudeRatio * magnitude};
  // The newest shake takes the place at once, also while the update walks the table (a subscriber may set off a
  // special piece): a removal deferred there would leave the piece off its grid.
  std::erase(waitForRemoves_, grid.gridPosition);
  allShakeGrids_.insert_or_assign(grid.gridPosition, shake);
}

void GridShakeManager::ShakeNeighbours(GridPosition centerPos, bool withCorners) {
  if (BoardLocked() || !FallingAllowed()) return;
  const Ref<Grid> centre = Managers::board->FindGrid(centerPos);
  if (!centre) return;
  const float corner = Tuning().SingleButterflyExplosionCornerGridOffetMagnification;
  for (const GridPosition offset : GridPosition::eightNeighbours) {
    const bool isSide = offset.row == 0 || offset.column == 0;
    if (!isSide && !withCorners) continue;
    const GridPosition pos = centerPos + offset;
    if (!CanShake(pos)) continue;
    const Grid& grid = *Managers::board->GetGrid(pos);
    // Without corners the sides take the corner strength, prop or not. With corners, a side grid
    // takes the side strength if it has no prop; one with a prop matches no branch and gets no new
    // shake.
    if (!withCorners) {
      Shake(grid, *centre, corner);
    } else if (!isSide) {
      Shake(grid, *centre, corner);
    } else if (!grid.HasProp()) {
      Shake(grid, *centre, Tuning().SingleButterflyExplosionGridOffetMagnification);
    }
  }
}

void GridShakeManager::StartNormalShake(GridPosition centerPos) {
  ShakeNeighbours(centerPos, false);
}

void GridShakeManager::StartButterflyShake(GridPosition centerPos) {
  ShakeNeighbours(centerPos, true);
}

void GridShakeManager::StartDoubleButterflyShake(GridPosition centerPos,
                                                 const std::vector<GridPosition>& propTriggerRange) {
  if (BoardLocked() || !FallingAllowed()) return;
  StartWave({centerPos, propTriggerRange, kDoubleButterflyFactor, true, 0});
}

void GridShakeManager::StartRoundShake(GridPosition centerPos, const std::vector<GridPosition>& propTriggerRange,
                                       ShakeSource source) {
  if (BoardLocked()) return;
  const bool isBomb = source == ShakeSource::Bomb_Single || source == ShakeSource::Bomb_Double;
  // Same_Double starts its wave even while falling is not allowed; the other sources need it.
  if (source != ShakeSource::Same_Double && !FallingAllowed()) return;
  if (!isBomb) allShakeGrids_.clear();
  switch (source) {
    case ShakeSource::Bomb_Single: return StartWave({centerPos, propTriggerRange, kSingleBombFactor, true, 0});
    case ShakeSource::Bomb_Double: return StartWave({centerPos, propTriggerRange, kDoubleBombFactor, true, 0});
    case ShakeSource::Same_Double:
      return StartWave({centerPos, propTriggerRange, kFullBoardFactor, false, Tuning().fullBombWaveSpreadInterval});
    case ShakeSource::Pie_Bomb:
      return StartWave({centerPos, propTriggerRange, kFullBoardFactor, false, Tuning().pieBombWaveSpreadInterval});
  }
}

void GridShakeManager::StartWave(Wave wave) {
  if (!Managers::board->FindGrid(wave.centre)) return;
  StartRoutine(*this, RunWave(std::move(wave)));
}

// Takes the wave by value, since the routine is resumed in later frames, when the range passed to
// the start method may be gone.
Routine GridShakeManager::RunWave(Wave wave) {
  const Board& board = *Managers::board;
  std::vector<bool> done(static_cast<std::size_t>(board.Rows() * board.Columns()));
  // Hands out the vector's bit proxy, so assigning to the result writes the flag. With 9 columns,
  // row 2 and column 3 give index 21.
  const auto doneAt = [&](GridPosition pos) {
    return done.at(static_cast<std::size_t>(pos.row * board.Columns() + pos.column));
  };
  const Vec3 centre = RestPosition(*board.GetGrid(wave.centre));
  const float pitch = Pitch();
  float radius = pitch;
  for (std::size_t ring = 1;; ++ring) {
    // The radius grows by a fixed amount per step, not per second, and the curve is read at whole
    // pitches. With a pitch of 1 and a speed of 0.3, the first step has radius 1.3 and reads the
    // curve at 1, the fourth has 2.2 and reads it at 2.
    radius += Tuning().ExplosionSpeed;
    const float magnitude =
        Tuning().ExplosionMoveRatioCurve.Evaluate(static_cast<float>(static_cast<int>(radius / pitch))) * wave.factor;
    for (const GridPosition pos : wave.range) {
      if (!board.IsVaildPos(pos) || doneAt(pos)) continue;
      const Ref<Grid> grid = board.GetGrid(pos);
      if (!grid || glm::distance(RestPosition(*grid), centre) > radius) continue;
      if (!grid->GetMiddleCell()) {
        // Nothing here shakes, but a grid emptied since the blast locked it waits for the wave to let it go.
        if (grid->GetLockType() == LockReasonType::full_bomb) Notify(*grid);
        continue;
      }
      // Set before the tests below, so a piece that is busy or too weakly hit when the wave
      // reaches it is not tried again. An empty grid has left the loop unmarked and is looked at
      // on each step.
      doneAt(pos) = true;
      if (wave.skipsBusyAndProps && (grid->moveGrid->IsFallDown || !grid->IsMoveable() || grid->HasProp())) continue;
      if (magnitude <= kWeakestShake) continue;
      Shake(*grid, *board.GetGrid(wave.centre), magnitude);
    }
    if (wave.interval > 0) {
      co_await Seconds(wave.interval);
    } else {
      co_await NextFrame();
    }
    // Tested after the wait, so a board locked meanwhile gets no further ring. The range size
    // limits the steps: 12 places give at most 12, and an empty range still runs one.
    if (BoardLocked() || ring >= wave.range.size()) co_return;
  }
}

void GridShakeManager::CancelGridShake(GridPosition pos) {
  // StepShake may still hold a reference to this entry, so an erase during the walk waits. A new
  // Shake on the grid takes it off the queue again.
  if (lockAllShakeGrids_) return waitForRemoves_.push_back(pos);
  allShakeGrids_.erase(pos);
}

void GridShakeManager::SubscribeGridShakeCallBack(Owner owner, std::function<void(Grid&)> callback) {
  gridShakeCallBacks_.push_back({std::move(owner), std::move(callback)});
}

void GridShakeManager::Update() {
  if (!allShakeGrids_.empty()) {
    if (!Managers::board) return;
    lockAllShakeGrids_ = true;
    // A callback may start other shakes: walk the places as they were.
    std::vector<GridPosition> places;
    places.reserve(allShakeGrids_.size());
    for (const auto& [pos, shake] : allShakeGrids_) places.push_back(pos);
    for (const GridPosition pos : places) {
      const auto found = allShakeGrids_.find(pos);
      if (found != allShakeGrids_.end()) StepShake(pos, found->second);
    }
    lockAllShakeGrids_ = false;
  }
  for (const GridPosition pos : std::exchange(waitForRemoves_, {})) allShakeGrids_.erase(pos);
  std::erase_if(gridShakeCallBacks_, [](const Subscriber& subscriber) { return !subscriber.owner.IsAlive(); });
}

void GridShakeManager::StepShake(GridPosition pos, ShakeInfo& shake) {
  const Ref<Grid> grid = Managers::board->FindGrid(pos);
  if (!grid || !grid->moveGrid) {
    // A blast that broke a large obstacle took its other cells' layers: their locks still wait for this wave.
    if (grid && grid->GetLockType() == LockReasonType::full_bomb) Notify(*grid);
    return waitForRemoves_.push_back(pos);
  }
  if ((!grid->IsLocked() && !grid->IsFallDown()) || grid->GetLockType() == LockReasonType::full_bomb) Notify(*grid);
  // A callback may have taken the moving layer.
  const Ref<Node> layer = grid->moveGrid ? grid->moveGrid->transform : nullptr;
  if (shake.IsArriveMax) {
    shake.time += Time::Delta();
    if (shake.time >= kRecoverSeconds) {
      if (layer) layer->SetPosition(shake.StartPos);
      return waitForRemoves_.push_back(pos);
    }
    // The curve's value is scaled by Magnitude alone, without ExplosionMaxAmplitudeRatio, so the
    // curve has to begin near that ratio for the turn to be smooth.
    if (layer)
      layer->SetPosition(shake.StartPos +
                         shake.NorDir * Tuning().ExplosionMoveCurve.Evaluate(shake.time) * shake.Magnitude);
    return;
  }
  if (!layer) {
    // No distance can be measured without a layer; the timed half can end without one, so the
    // entry does not stay for good.
    shake.IsArriveMax = true;
    return;
  }
  layer->SetPosition(layer->Position() + shake.NorDir * Time::Delta() * Tuning().ExplosionBeforMaxAmplitudeSpeed);
  // Measured from the start, so a long frame cannot carry the piece too far: with the farthest
  // point 0.6 away and steps of 0.25, the third step reaches 0.75 and is set back to 0.6.
  if (glm::distance(shake.StartPos, shake.MaxPos) <= glm::distance(shake.StartPos, layer->Position())) {
    layer->SetPosition(shake.MaxPos);
    shake.IsArriveMax = true;
  }
}

void GridShakeManager::Notify(Grid& grid) {
  // Subscribing during delivery adds for the next grid; the copy keeps the running callback alive.
  const std::vector<Subscriber> subscribers = gridShakeCallBacks_;
  for (const Subscriber& subscriber : subscribers) {
    if (subscriber.owner.IsAlive()) subscriber.callback(grid);
  }
}

const ShakeInfo* GridShakeManager::ShakeOf(GridPosition pos) const {
  const auto found = allShakeGrids_.find(pos);
  return found == allShakeGrids_.end() ? nullptr : &found->second;
}

}  // namespace Zorvik::Match3Core
