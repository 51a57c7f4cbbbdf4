/*
 * Plays a level by pointer and throws on a broken invariant or a stall. `Play` alternates between
 * `CheckBoard`, which waits for rest and runs the checks, and one step by a waiting guide or by
 * `MakeMove`. The state is read afresh from the managers at each turn of the loop, because a step
 * may decide the level or bring up a guide.
 */
#include "drive/play/Player.h"

#include "drive/Boards.h"
#include "drive/play/Invariants.h"
#include "drive/play/MoveChoice.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/ui/input/EventSystem.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "match3/rules/turn/StepManager.h"
#include "ui/window/UIManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

constexpr int kFramesBetweenChecks = 10;
/// Icons may still fly and grids still shake on a board that rests. A fault counts when it outlasts this many checks.
constexpr int kChecksOfGrace = 24;
// How long the count of moves may take to rise after the pointer has acted.
constexpr float kMoveSeconds = 3;
constexpr float kFlickSeconds = 0.05f;
/// More steps than a tutorial has between two moves.
constexpr int kMostGuidedSteps = 20;

// Adds the board's picture on one line, with a slash for each line break.
[[noreturn]] void Fail(std::string_view what) {
  throw Error("after {} moves, {}; the board is {}", MovesUsed(), what, ReplaceAll(Boards::Picture(), "\n", "/"));
}

PlayResult Result() {
  if (!Managers::stateManager) throw Error("no level is running");
  const LevelStateManager& level = *Managers::stateManager;
  // A decided level is judged by its goals. One in the failed state counts as lost even before it
  // is decided.
  if (level.IsDecided()) return Managers::goalManager->IsVictory() ? PlayResult::won : PlayResult::lost;
  return level.State == LevelState::Fail ? PlayResult::lost : PlayResult::playing;
}

const Guide* WaitingGuide() {
  const auto guide = std::ranges::find_if(Guide::All(), [](const Guide* each) { return each->isWaiting(); });
  return guide == Guide::All().end() ? nullptr : *guide;
}

// True when the player must not move by itself; the waits end on it as well, or they would run out
// on a finished level.
bool HasNoChoice() {
  return Result() != PlayResult::playing || WaitingGuide();
}

/// Empty when the player could move now.
std::string_view Hindrance() {
  // The first that applies becomes the message of a stall, so the broader causes come first.
  if (Managers::stateManager->State != LevelState::Gaming) return "play has not begun";
  if (!IsBoardAtRest()) return "the board does not rest";
  if (!Managers::cellInputManager->AllowOperation() || !EventSystem::IsEnabled()) return "input stays off";
  if (Managers::stepManager->LeftSteps() == 0) return "no move is left, but no offer comes";
  return {};
}

void WaitForSoundBoard(Driver& driver) {
  // Restarts and faults draw on the same 24 checks of grace; the 25th bad one fails.
  for (int checksLeft = kChecksOfGrace;;) {
    if (!driver.TryUntil([] { return HasNoChoice() || Hindrance().empty(); }, Driver::kPatience)) Fail(Hindrance());
    // Leaves without looking for board faults, as the board need not be still here.
    if (HasNoChoice()) return;
    // The turn's end may yet move a road or spread chocolate.
    const auto isDisturbed = [] { return HasNoChoice() || !Hindrance().empty(); };
    // True means that the rest was broken within ten frames. The board is looked at only after it
    // stayed calm for that long.
    if (driver.TryUntil(isDisturbed, kFramesBetweenChecks * Driver::kFrame)) {
      if (--checksLeft < 0 && !HasNoChoice()) Fail("the board keeps starting anew");
      continue;
    }
    const auto fault = FindBoardFault();
    if (!fault) return;
    // With grace left the loop waits and looks again, so a passing fault is forgotten.
    if (--checksLeft < 0) Fail(*fault);
  }
}

void MakeMove(Driver& driver) {
  const auto move = ChooseMove(driver.Dice());
  if (!move) Fail("the player finds no move");
  // Read before the pointer acts; a count taken afterwards might already include the move.
  const int used = MovesUsed();
  const Vec2 from = Boards::PointOf(move->from);
  // No taps means a drag, and the loop below then does nothing.
  if (move->taps == 0) driver.Drag(from, Boards::PointOf(move->to), kFlickSeconds);
  for (int tap = 0; tap < move->taps; ++tap) driver.Tap(from);
  if (!driver.TryUntil([used] { return MovesUsed() > used; }, kMoveSeconds)) {
    Fail(fmt::format("the move from {} to {} was not taken", move->from, move->to));
  }
}

}  // namespace

// The wait must come first: the goal check compares one rest with the last.
void CheckBoard(Driver& driver) {
  WaitForSoundBoard(driver);
  if (const auto fault = FindTurnFault()) Fail(*fault);
  if (const auto fault = FindGoalFault()) Fail(*fault);
  const UIManager& windows = UIManager::Instance();
  // The offer may lead on to other windows, but a failed level never stands with nothing but its display.
  if (Managers::stateManager->State == LevelState::Fail && !windows.HaveVisibleWindowExceptParam("UILevelPanel")) {
    Fail("the level has failed without an offer");
  }
}

PlayResult Play(Driver& driver, int moves) {
  // The limit counts from here, not from the level's start.
  const int usedBefore = MovesUsed();
  for (int guidedSteps = 0;;) {
    CheckBoard(driver);
    const int used = MovesUsed();
    // Stands after the check, so the board is checked at least once, even with `moves` at 0.
    if (Result() != PlayResult::playing || used - usedBefore >= moves) return Result();
    if (const Guide* guide = WaitingGuide()) {
      // Twenty steps in a row may pass without a spent move; the 21st fails.
      if (++guidedSteps > kMostGuidedSteps) Fail("the tutorial does not end");
      guide->follow(driver);
    } else {
      MakeMove(driver);
    }
    // A move made by a guide's step also resets the count.
    if (MovesUsed() > used) guidedSteps = 0;
  }
}

}  // namespace Drive
