#include <map>

#include "core/singleton/Singleton.h"
#include "drive/play/Invariants.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/cells/Cell.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/turn/LevelStateManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

/// An obstacle's goal, with its "_auto" twin: what is left of them both, less what stands on the board to count.
using Shortfalls = std::map<GoalType, int>;

/// The goals of pieces that fall in anew or are made by matches: what stands of them says nothing.
constexpr GoalType kLastPieceGoal = GoalType::tool_same_bomb;

bool IsObstacleGoal(GoalType goal) {
  return goal > kLastPieceGoal && GoalManager::GetCellType(goal).type != CellType::none;
}

/// The goal that a kind of cell counts on first; its twin shares the account.
GoalType AccountOf(CellType type, ColorType color) {
  return GoalManager::CellTypeToGoalTypes(type, color).first;
}

/// Each large obstacle counts once, however many grids it covers.
bool IsPartOfLarge(CellType type) {
  return type == CellType::pie_bomb1 || type == CellType::bigstone || type == CellType::jelly_bear;
}

void CountCell(const BaseCell& cell, ColorType color, Shortfalls& shortfalls) {
  if (IsPartOfLarge(cell.Type())) return;
  if (auto found = shortfalls.find(AccountOf(cell.Type(), color)); found != shortfalls.end()) --found->second;
}

void CountPiece(const MiddleCell& piece, Shortfalls& shortfalls) {
  CountCell(piece, piece.color, shortfalls);
  for (const MiddleCell* child : piece.childrenMiddleCells) {
    if (child) CountPiece(*child, shortfalls);
  }
}

void CountLarge(Shortfalls& shortfalls) {
  for (const Ref<Match3Core::BaseLargeCellCtrl>& ctrl : Managers::specialCtrlManager->DynamicCtrlList()) {
    if (!ctrl || ctrl->gplist.empty() || ctrl->cellType == CellType::bigstone) continue;
    if (auto found = shortfalls.find(AccountOf(ctrl->cellType, ColorType::none)); found != shortfalls.end()) {
      --found->second;
    }
  }
}

/// The shortfall of every obstacle goal of the level, by the goal that its kind counts on first.
Shortfalls Measure() {
  Shortfalls shortfalls;
  for (const auto& [goal, count] : Managers::goalManager->Counts()) {
    if (!IsObstacleGoal(goal)) continue;
    const GoalCell kind = GoalManager::GetCellType(goal);
    shortfalls[AccountOf(kind.type, kind.color)] += count;
  }
  std::erase_if(shortfalls, [](const auto& entry) { return entry.first == GoalType::none; });
  for (const auto& grid : Managers::board->AllGrids()) {
    for (const auto& bottom : grid->fixedGrid.bottomCells) {
      if (bottom) CountCell(*bottom, ColorType::none, shortfalls);
    }
    if (!grid->moveGrid) continue;
    for (const auto& top : grid->moveGrid->topObstacles) {
      if (top) CountCell(*top, ColorType::none, shortfalls);
    }
    if (grid->moveGrid->middleCell) CountPiece(*grid->moveGrid->middleCell, shortfalls);
  }
  CountLarge(shortfalls);
  return shortfalls;
}

bool HasOpenGoal(GoalType account) {
  const auto [goal, twin] =
      GoalManager::CellTypeToGoalTypes(GoalManager::GetCellType(account).type, GoalManager::GetCellType(account).color);
  return Managers::goalManager->IsTarget(goal) || Managers::goalManager->IsTarget(twin);
}

/// What the last rest of the running level left to count.
class GoalLedger final : public Singleton<GoalLedger> {
public:
  std::optional<std::string> Check() {
    const Shortfalls now = Measure();
    if (std::exchange(level_, Managers::goalManager) != Managers::goalManager) {
      last_ = now;
      return {};
    }
    std::optional<std::string> fault;
    for (const auto& [account, shortfall] : now) {
      const auto before = last_.find(account);
      if (before == last_.end() || !HasOpenGoal(account) || Managers::stateManager->IsDecided()) continue;
      if (shortfall > before->second) {
        fault = fmt::format("{} of the goal {} left the board without counting", shortfall - before->second, account);
      }
    }
    last_ = now;
    return fault;
  }

private:
  Ref<GoalManager> level_;
  Shortfalls last_;
};

}  // namespace

std::optional<std::string> FindGoalFault() {
  return GoalLedger::Instance().Check();
}

}  // namespace Drive
