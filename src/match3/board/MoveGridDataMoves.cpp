/*
 * Sends the layer's node to another grid with tweens. Every public move ends in Travel, which runs
 * an arrival step, where there is one, and then the caller's callback. Moves that pass through
 * BeginSwap drop the tweens still running and give the middle cell its new position at the start,
 * so its `gridPos` is ahead of what the screen shows.
 */
#include "engine/tween/Tween.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {
namespace {

constexpr Vec3 kDraggedScale{1.5f};
constexpr Vec3 kPartnerScale{0.8f};
constexpr Vec3 kStretchedScale{0.8f, 1.3f, 1};
constexpr Vec3 kSquashedScale{1.3f, 0.8f, 1};
constexpr float kOvershoot = 0.3f;

// `pos` must name a grid of the board, since the result is dereferenced at once.
Ref<Node> NodeAt(GridPosition pos) {
  return Managers::board->GetGrid(pos)->transform;
}

void Settle(Node& layer, GridPosition pos) {
  layer.SetParent(NodeAt(pos));
  // Zeroed after the change of parent, so that the layer rests exactly on the new grid's centre.
  layer.SetLocalPosition(Vec3(0));
}

}  // namespace

void MoveGridData::MoveTo(GridPosition tar, Done action) {
  SetGridPos(tar);
  const auto arrive = [this, tar] {
    Settle(*transform, tar);
    // Set again, so that a middle cell put in during the move gets the position too.
    SetGridPos(tar);
    Managers::board->GetGrid(tar)->CollectAtExit();
  };
  Travel(Tween::Move(transform, NodeAt(tar)->Position(), Tuning().ConveryMoveTime), arrive, std::move(action));
}

void MoveGridData::SwapTo(GridPosition tar, Done onComplete) {
  const float time = Tuning().SwapTime;
  BeginSwap(tar);
  Lift(1);
  // The two parts fill the whole move: with a SwapTime of 0.3, it grows for 0.09 seconds and
  // shrinks for 0.21.
  Pulse(kDraggedScale, time * 0.3f, time * 0.7f);
  TravelTo(tar, time, std::move(onComplete));
}

void MoveGridData::SwapBy(GridPosition tar, Done onComplete) {
  const float time = Tuning().SwapTime;
  BeginSwap(tar);
  Pulse(kPartnerScale, time / 2, time / 2);
  TravelTo(tar, time, std::move(onComplete));
}

void MoveGridData::SwapToBack(GridPosition tar, Done onComplete) {
  BeginSwap(tar);
  Lift(1);
  const auto arrive = [this, tar] {
    Settle(*transform, tar);
    Lift(0);
  };
  Travel(Tween::Follow(transform, NodeAt(tar), Tuning().SwapTime), arrive, std::move(onComplete));
}

void MoveGridData::SwapByBack(GridPosition tar, Done onComplete) {
  BeginSwap(tar);
  Lift(0);
  TravelTo(tar, Tuning().SwapTime, std::move(onComplete));
}

void MoveGridData::SwapToBomb(GridPosition tar, Done onComplete) {
  const float time = Tuning().SwapTime;
  BeginSwap(tar);
  Lift(1);
  // Nothing scales it back here; the stretch lasts until BeginSwap or SetTransformParent resets
  // it.
  Tween::Scale(transform, kStretchedScale, time).OwnedBy(*this);

  const Vec3 target = NodeAt(tar)->Position();
  // Were the board ratio and the cell size both 1, a piece going from x = 2 to x = 3 would end at
  // 3.3.
  const Vec3 beyond = (target - transform->Position()) * kOvershoot * Managers::board->AdjustBoardRatio() * CellSize();
  const auto arrive = [this, tar] {
    // Keeping the world position preserves the overshoot, which Settle would undo.
    transform->SetParent(NodeAt(tar), Keep::World);
    Lift(0);
  };
  Travel(Tween::Move(transform, target + beyond, time), arrive, std::move(onComplete));
}

void MoveGridData::SwapCombineBomb(GridPosition tar, Done onComplete) {
  const float time = Tuning().SwapTime;
  // The shares 0.35 and 0.15 add up to the half SwapTime that the hop takes.
  Pulse(kSquashedScale, time * 0.35f, time * 0.15f);
  Travel(Tween::Move(transform, NodeAt(tar)->Position(), time / 2), {}, std::move(onComplete));
}

void MoveGridData::CombineTo(GridPosition to, Done onCompleted) {
  const Tween flight = Tween::Follow(transform, NodeAt(to), Tuning().ComboDuration).SetEase(Tuning().comboEaseCurve);
  Travel(flight, {}, std::move(onCompleted));
}

void MoveGridData::Lift(int orders) {
  // Counted from the kind's own order, so repeated lifts don't add up.
  if (middleCell && middleCell->skin) middleCell->skin->SetOrder(middleCell->info.ScreenOrderLayer + orders);
}

void MoveGridData::BeginSwap(GridPosition tar) {
  Tween::KillAll(transform);
  // The last swap's pulse may have been cut short.
  transform->SetLocalScale(1);
  SetGridPos(tar);
}

void MoveGridData::Pulse(Vec3 scale, float outSeconds, float backSeconds) {
  Tween::Scale(transform, scale, outSeconds).OwnedBy(*this).OnComplete(*this, [this, backSeconds] {
    Tween::Scale(transform, 1.0f, backSeconds).OwnedBy(*this);
  });
}

void MoveGridData::Travel(const Tween& move, std::function<void()> arrive, Done done) {
  // A copy stays here so that Despawn can still report a move it kills.
  pendingDone_ = done;
  move.OwnedBy(*this).OnComplete(*this, [this, arrive = std::move(arrive), done = std::move(done)] {
    // Cleared before the callbacks: they may start another move, whose pending callback would
    // otherwise be wiped.
    pendingDone_ = nullptr;
    if (arrive) arrive();
    if (done) done();
  });
}

void MoveGridData::TravelTo(GridPosition tar, float seconds, Done done) {
  const auto arrive = [this, tar] { Settle(*transform, tar); };
  Travel(Tween::Move(transform, NodeAt(tar)->Position(), seconds), arrive, std::move(done));
}

}  // namespace Zorvik::Match3Core
