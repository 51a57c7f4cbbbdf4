/*
 * Runs the show as one routine that awaits its stages in turn: fire what is there, free effects,
 * turn the moves left into special pieces, fire those, then call `onEnd`. FireVolley does the
 * firing both for the routine, when the board rests, and for a repeating timer, while it moves.
 * ConvertMoves spends the moves and Launch sends an item for each target found. `flyingCount_`
 * joins the two, as the routine waits for it to fall to zero before the last firing.
 */
#include "match3/rules/turn/BonusTime.h"

#include <algorithm>
#include <set>

#include "core/audio/AudioType.h"
#include "core/util/Collections.h"
#include "engine/base/Log.h"
#include "level/EliminateManager.h"
#include "level/flight/EliminatePropItem.h"
#include "level/hud/UILevelPanel.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellActions.h"
#include "match3/props/PropCreator.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/matching/MatchManager.h"
#include "match3/rules/turn/StepManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr float kShortPause = 0.2f;
constexpr float kLongPause = 0.5f;
constexpr float kTriggerInterval = 0.5f;
constexpr std::size_t kPropsPerVolley = 2;

// The flights follow each other ever sooner, and each is a little faster than the last.
constexpr float kFirstInterval = 0.28f;
constexpr float kLeastInterval = 0.05f;
constexpr float kIntervalEasing = 0.8f;
constexpr float kSpeedGain = 0.04f;
constexpr float kTopSpeed = 2.5f;
constexpr float kItemLinger = 0.3f;
// A limit in frames, not in seconds: 180 frames are 3 s at 60 frames per second.
constexpr int kLandingFrames = 180;

bool CanFire(const Ref<Grid>& grid) {
  return grid->HasProp() && !grid->IsBusy();
}

bool HasPropToFire() {
  return std::ranges::any_of(Managers::board->AllGrids(), &CanFire);
}

// Takes the first two pieces in board order that can fire. With none it does nothing, so the timer
// may call it at any time.
void FireVolley() {
  std::vector<Ref<Grid>> volley;
  for (const auto& grid : Managers::board->AllGrids()) {
    if (volley.size() < kPropsPerVolley && CanFire(grid)) volley.push_back(grid);
  }
  for (const auto& grid : volley) {
    // The first blast may have taken the second piece.
    if (CanFire(grid)) grid->BeTriggered({.reasonType = EliminateReasonType::victory_reward}, true);
  }
}

void DisposeEffects(std::initializer_list<std::string_view> pools) {
  for (const std::string_view pool : pools) EffectManager::Instance().Dispose(pool);
}

void DisposeCombinationEffects() {
  DisposeEffects({"effect_bombbomb", "effect_bombbomb_2", "effect_linebomb_2", "E_Kite_Double", "effect_lineline",
                  "effect_TWO_same", "effect_TWO_same2", "effect_circle", "effect_exchange_invalid", "effect_choose"});
}

/// The bonus needs none of these. They go over several frames, so that no frame is long.
Routine FreeUnneededEffects() {
  EliminateManager::Instance().SetClickLock(true);
  co_await Seconds(kShortPause);
  DisposeCombinationEffects();
  co_await NextFrame();
  DisposeEffects({"effect_same_bomb_glow"});
  co_await NextFrame();
  DisposeEffects({"E_Kite_Anim_bomb", "E_Kite_Anim_line"});
  co_await NextFrame();
  EliminateManager::Instance().SetClickLock(false);
  co_await Seconds(kLongPause);
}

// A target stays a plain piece until its item lands. Without `picked`, a second item could be sent
// to the same cell.
std::vector<GridPosition> PlainPiecesExcept(const std::set<GridPosition>& picked) {
  std::vector<GridPosition> found;
  for (const auto& grid : Managers::board->AllGrids()) {
    const bool isPlain = grid->HasMatchedCell() && grid->GetMiddleCellType() == CellType::normal;
    if (isPlain && !grid->HasTopObstacle() && !picked.contains(grid->gridPosition)) found.push_back(grid->gridPosition);
  }
  return found;
}

}  // namespace

void BonusTime::Start(std::function<void()> onEnd) {
  StartRoutine(*this, VictoryRewardProgress(std::move(onEnd)));
}

// `items_` keeps each item after its landing too, so the call reaches landed items as well as
// those in flight.
void BonusTime::Stop() {
  End();
  for (const auto& item : items_) item->DelayHide(0);
}

Routine BonusTime::VictoryRewardProgress(std::function<void()> onEnd) {
  co_await FireAllProps();
  co_await FreeUnneededEffects();
  co_await ConvertMoves();
  co_await FireAllProps();
  co_await Seconds(kShortPause);
  onEnd();
}

Routine BonusTime::FireAllProps() {
  // The flag can turn false only on a pass that finds the board at rest, so a moving board never
  // ends the loop. It is polled every 0.2 s while the timer fires. After the inner loop has run
  // dry, the board is looked at again, because the blasts may have set it moving.
  for (bool mayHaveProps = true; mayHaveProps;) {
    const bool stands = IsBoardAtRest();
    SetFallingDown(!stands);
    if (stands) mayHaveProps = HasPropToFire();
    co_await Seconds(kShortPause);
    // The board is asked again after the pause and after each volley, since a blast may have used
    // up or made special pieces.
    while (stands && mayHaveProps && HasPropToFire()) {
      FireVolley();
      co_await Seconds(kLongPause);
    }
  }
}

void BonusTime::SetFallingDown(bool isFallingDown) {
  if (!isFallingDown) return triggerPropTimer_.Remove();
  // FireAllProps calls this on each pass, so a running timer must be kept. Starting it anew every
  // 0.2 s would keep its 0.5 s interval from ever running out.
  if (triggerPropTimer_) return;
  triggerPropTimer_ = After(*this, kTriggerInterval, &FireVolley, {.isLoop = true});
  // The first volley does not wait for the timer.
  FireVolley();
}

Routine BonusTime::ConvertMoves() {
  StepManager& steps = *Managers::stepManager;
  const PropCreator creator(std::make_unique<CreateLevelCompletedPropStrategy>());
  // Taken once, before any move is spent. With 10 moves it is 0.23 / 5 = 0.046, and 0.8 of that,
  // 0.0368 s, comes off after each move, so the least interval is reached after the seventh. With
  // a single move the halves round to 0, and the lower bound of 1 prevents a division by zero.
  const float stepDown = (kFirstInterval - kLeastInterval) / std::max(1, steps.LeftSteps() / 2);
  std::set<GridPosition> picked;
  float interval = kFirstInterval;
  float speedRatio = 1;
  while (steps.LeftSteps() > 0) {
    // The move is spent even if no target is left, so the loop still comes to its end on a board
    // without plain pieces.
    steps.UseStep(false);
    const CellType type = creator.GetPropType();
    if (const auto candidates = PlainPiecesExcept(picked); !candidates.empty()) {
      // The gain is added before the launch: the first item flies at 1.04, the 37th at 2.48, and
      // from the 38th on the cap of 2.5 holds.
      speedRatio = std::min(kTopSpeed, speedRatio + kSpeedGain);
      Launch(*picked.insert(GetRandomItem(candidates)).first, type, speedRatio);
    }
    co_await Seconds(interval);
    interval = std::max(kLeastInterval, interval - stepDown * kIntervalEasing);
  }
  // The wait is bounded, so that an item that never reports its landing cannot hold up the rest of
  // the show.
  for (int frame = 0; flyingCount_ > 0 && frame < kLandingFrames; ++frame) co_await NextFrame();
  if (flyingCount_ > 0) Log::Warning("道具生成过程有问题！");
}

void BonusTime::Launch(GridPosition target, CellType type, float speedRatio) {
  // A copy of the pointer, not a reference into `items_`, which may move its elements as it grows.
  // The callback below holds the item too.
  const auto item = items_.emplace_back(std::make_shared<EliminatePropItem>(type));
  CellActions::PlayAudio(AudioType::sound_fly_item);
  if (const auto panel = Managers::goalManager->TopUI()) item->SetOrigin(panel->StepText()->Position());
  item->SetDestination(target);
  // Raised before the flight starts, so that the callback always has a count to lower.
  ++flyingCount_;
  item->Move(false, speedRatio).OwnedBy(*this).OnComplete(*this, [this, item, target, type] {
    // The grid is looked up on landing, so the flight carries a position and no hold on the grid.
    Grid& grid = *Managers::board->GetGrid(target);
    MatchManager::CreatePropCell(grid, type, true);
    EffectManager::Instance().PlayEffect("effect_step_glow", grid.transform, Layer::Default);
    item->DelayDestroy(kItemLinger);
    --flyingCount_;
  });
}

}  // namespace Zorvik::Match3Core
