/*
 * Carries a piece's node from an origin to a destination, then hides or destroys it. The
 * constructor makes the node from a template, the setters store flattened endpoints and can be
 * chained, and Move reads both, so they must be set before it. Move hands the actual path to
 * EliminateManager and returns the tween to the caller. The node may be missing at any step, and
 * the methods that act on it check for that first.
 */
#include "level/flight/EliminatePropItem.h"

#include "core/app/GameDriver.h"
#include "core/resource/RTemplate.h"
#include "core/timer/Timer.h"
#include "engine/platform/Random.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"

namespace Zorvik {
namespace {

/// Shorter delays than this act at once.
constexpr float kLeastDelay = 0.001f;
constexpr float kShortestFlight = 0.8f;
constexpr float kLongestFlight = 1.2f;
constexpr int kBonusResolution = 30;

Vec3 Flat(Vec3 position) {
  return {position.x, position.y, 0};
}

/// Runs at once, or after the delay unless the node has gone by then.
void AfterDelay(float delayTime, const Ref<Node>& node, std::function<void(Node&)> action) {
  // A missing node drops the action, even for a delay of zero.
  if (!node) return;
  if (delayTime <= kLeastDelay) return action(*node);
  After(*node, delayTime, [node, action = std::move(action)] {
    // The node may go while the timer waits, so it is tested again before use.
    if (node) action(*node);
  });
}

}  // namespace

EliminatePropItem::EliminatePropItem(CellType type)
    : selfTrans_(RTemplate::Instance().Instantiate(TEMPLATETYPE::Piece, "EliminatePropItem")), type_(type) {}

void EliminatePropItem::Show() {
  if (selfTrans_) selfTrans_->SetActive(true);
}

EliminatePropItem& EliminatePropItem::SetOrigin(Vec3 position) {
  origin_ = Flat(position);
  return *this;
}

EliminatePropItem& EliminatePropItem::SetOrigin(const Ref<Node>& widget) {
  if (widget) origin_ = Flat(widget->Position());
  return *this;
}

EliminatePropItem& EliminatePropItem::SetDestination(Vec3 position) {
  destination_ = Flat(position);
  return *this;
}

EliminatePropItem& EliminatePropItem::SetDestination(GridPosition pos) {
  // Without a board, grid or transform the earlier destination stays, which is the zero vector if
  // none was set.
  const Ref<Grid> grid = Managers::board ? Managers::board->FindGrid(pos) : nullptr;
  if (grid && grid->transform) destination_ = Flat(grid->transform->Position());
  return *this;
}

Tween EliminatePropItem::Move(bool isAd, float speedRatio) {
  if (!selfTrans_) return {};
  // Puts the node at its start before the tween is made, so it doesn't show at the template's
  // place.
  selfTrans_->SetPosition(origin_);
  const MatchGlobalConfig& tuning = GameDriver::Instance().GlobalConfigAsset();
  const Ease ease = tuning.eliminatePropFlyEase;
  if (isAd) {
    // The ratio is a divisor and must not be zero; a ratio of 2 halves the flight.
    return EliminateManager::FlyAd(*selfTrans_, origin_, destination_, tuning.eliminatePropFlyDuration / speedRatio,
                                   ease);
  }
  // A random length keeps pieces launched together from landing at the same moment. At a ratio of
  // 2 it lies between 0.4 and 0.6 seconds.
  const float duration = Random::Range(kShortestFlight, kLongestFlight) / speedRatio;
  return EliminateManager::Fly(*selfTrans_, origin_, destination_, duration, ease, kBonusResolution);
}

void EliminatePropItem::DelayHide(float delayTime) {
  AfterDelay(delayTime, selfTrans_, [](Node& node) { node.SetActive(false); });
}

void EliminatePropItem::DelayDestroy(float delayTime) {
  AfterDelay(delayTime, selfTrans_, [](Node& node) { node.Destroy(); });
}

}  // namespace Zorvik
