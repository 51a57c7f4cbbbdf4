/*
 * Keeps books on the moves and victories from published events, and compares them with what the
 * managers say. The ledger subscribes once at launch and starts a new account when a count comes
 * from another step manager. `FindTurnFault` then holds the account against the moves left, and
 * also looks at goals, the cell pool and lost locks. `MovesUsed` reads the same account.
 */
#include "core/ConstDefine.h"
#include "core/singleton/Singleton.h"
#include "drive/Registry.h"
#include "drive/play/Invariants.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "match3/rules/turn/StepManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

/// Keeps its own account of the running level, from what is published.
class Ledger final : public Singleton<Ledger> {
public:
  struct Account {
    int start = 0;
    // Sum of the rises in the published count; falls are left to `used`.
    int added = 0;
    int used = 0;
    int victories = 0;
  };

  Ledger() {
    Bus::Subscribe(*this, ConstDefine::Event_ChangeStep, [this](int moves) { OnChangeStep(moves); });
    Bus::Subscribe(*this, ConstDefine::Event_UseStep, [this] { ++account.used; });
    Bus::Subscribe(*this, ConstDefine::Event_LevelVictory, [this] { ++account.victories; });
  }

  Account account;

private:
  // Counts of 20, 19 and 24 with one use give start 20, added 5 and used 1, and 20 + 5 - 1 is 24
  // again.
  void OnChangeStep(int moves) {
    // Stores the current manager and compares the former one in one step. A new level thus clears
    // uses and victories too.
    if (std::exchange(counter_, Managers::stepManager) != Managers::stepManager) {
      account = {.start = moves};
    } else {
      account.added += std::max(0, moves - moves_);
    }
    // Must follow the comparison above, which needs the former count.
    moves_ = moves;
  }

  Ref<StepManager> counter_;
  int moves_ = 0;
};

// Creates the ledger at launch; made later, it would miss the starting count of a level already
// running.
const LaunchHook kOpenLedger([](Driver&) { Ledger::Instance(); });

}  // namespace

std::optional<std::string> FindTurnFault() {
  // A copy, so the figures in a message belong together.
  const auto [start, added, used, victories] = Ledger::Instance().account;
  const int moves = Managers::stepManager->LeftSteps();
  if (moves != start + added - used) {
    return fmt::format("{} moves are left of {}, with {} added and {} used", moves, start, added, used);
  }
  const GoalManager& goals = *Managers::goalManager;
  for (const auto& [goal, count] : goals.Counts()) {
    if (count < 0) return fmt::format("the goal {} is at {}", goal, count);
  }
  // A level without goals is exempt. Otherwise victory must be published exactly once when the
  // goals are met, and not before.
  if (!goals.Counts().empty() && victories != (goals.IsVictory() ? 1 : 0)) {
    return fmt::format("{} victories with {} left to collect", victories, goals.GetRemainGoalsCount());
  }
  if (const int refused = CellObjectPool::Instance().RefusedCount()) {
    return fmt::format("the pool refused {} returns of cells that the board still held, the first the {}", refused,
                       CellObjectPool::Instance().FirstRefusal());
  }
  for (const auto& grid : Managers::board->AllGrids()) {
    if (grid->LostLock() == LockReasonType::none) continue;
    return fmt::format("row {}, column {}: nothing released its lock {}", grid->gridPosition.row,
                       grid->gridPosition.column, grid->LostLock());
  }
  return {};
}

// Falls back to 0 with a new level's first count, so differences hold within one level.
int MovesUsed() {
  return Ledger::Instance().account.used;
}

}  // namespace Drive
