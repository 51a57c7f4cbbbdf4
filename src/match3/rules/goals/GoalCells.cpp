/*
 * Translates between kinds of cell and goals, in both directions. Colour goals are converted by
 * casting, and nearly all other kinds go through one table of a kind, its goal and an optional
 * automatic twin. GoalManager uses the forward lookup to find what a removal counts for, and the
 * message test builds on that same lookup.
 */
#include <algorithm>

#include "match3/rules/goals/GoalManager.h"

namespace Zorvik::Match3Core {
namespace {

struct GoalRow {
  CellType cell;
  GoalType goal;
  // Stays `none` for a kind with a single goal. Where that single goal is itself an "_auto" one,
  // it stands in the `goal` column, so jelly gives {jelly_auto, none}.
  GoalType autoGoal = GoalType::none;
};

/// Where two kinds share a goal, the first stands for it.
constexpr GoalRow kRows[] = {
    {CellType::tool_col, GoalType::tool_line},
    {CellType::tool_row, GoalType::tool_line},
    {CellType::tool_bomb, GoalType::tool_bomb},
    {CellType::tool_butterfly, GoalType::tool_butterfly},
    {CellType::tool_same, GoalType::tool_same},
    {CellType::collection1, GoalType::collection1},
    {CellType::collection2, GoalType::collection2},
    {CellType::stone, GoalType::stone0, GoalType::stone0_auto},
    {CellType::pie_bomb1, GoalType::stone10, GoalType::stone10_auto},
    {CellType::firefly, GoalType::firefly, GoalType::firefly_auto},
    {CellType::hard_stone, GoalType::hardstone1, GoalType::hardstone1_auto},
    {CellType::chocolate, GoalType::chocolate, GoalType::chocolate_auto},
    {CellType::move_stone, GoalType::movestone, GoalType::movestone_auto},
    {CellType::hard_move_stone, GoalType::hard_move_stone, GoalType::hard_move_stone_auto},
    {CellType::move_static_stone, GoalType::move_static_stone, GoalType::move_static_stone_auto},
    {CellType::bottle, GoalType::bottle, GoalType::bottle_auto},
    {CellType::lock_chain, GoalType::lock_chain, GoalType::lock_auto},
    {CellType::oil, GoalType::oil, GoalType::oil_auto},
    {CellType::collect_type1, GoalType::collect_type1_auto},
    {CellType::collect_type2, GoalType::collect_type2_auto},
    {CellType::collect_type3, GoalType::collect_type3_auto},
    {CellType::collect_type4, GoalType::collect_type4_auto},
    {CellType::collect_type5, GoalType::collect_type5_auto},
    {CellType::collect_type6, GoalType::collect_type6_auto},
    {CellType::collect_type7, GoalType::collect_type7_auto},
    {CellType::collect_type8, GoalType::collect_type8_auto},
    {CellType::jelly, GoalType::jelly_auto},
    {CellType::footcloth, GoalType::footcloth_auto},
    {CellType::jelly_bear, GoalType::jelly_bear_auto},
};

}  // namespace

std::pair<GoalType, GoalType> GoalManager::CellTypeToGoalTypes(CellType type, ColorType color) {
  // The cast needs each colour to have the same number in ColorType and GoalType; GetCellType
  // relies on this in reverse. A normal piece without a colour falls through to the table, which
  // has no row for it, and so counts for nothing.
  if (type == CellType::normal && IsColor(color)) return {static_cast<GoalType>(color), GoalType::none};
  const GoalRow* row = std::ranges::find(kRows, type, &GoalRow::cell);
  if (row == std::end(kRows)) return {GoalType::none, GoalType::none};
  return {row->goal, row->autoGoal};
}

bool GoalManager::MessageCountsFor(const GoalMessage& message, GoalType goal) {
  // A goal type in the message is final: the cell kind is then ignored and its twin does not
  // match. Without one, a removed `stone` matches both stone0 and stone0_auto, whether or not
  // either goal is open.
  if (message.goalType != GoalType::none) return message.goalType == goal;
  const auto [own, automatic] = CellTypeToGoalTypes(message.cellType, message.color);
  return own == goal || automatic == goal;
}

GoalCell GoalManager::GetCellType(GoalType type) {
  using enum GoalType;
  // Must come before the table search. Rows without a twin hold `none` in autoGoal, so `none`
  // would match the first row and come back as tool_col.
  if (type == none) return {};
  if (const auto color = static_cast<ColorType>(type); IsColor(color)) return {CellType::normal, color};
  // These cells name their goal themselves, so the table lacks them.
  if (type >= bigstone_type1 && type <= bigstone_type8) return {CellType::bigstone};
  if (type == move_static_stone_rand || type == move_static_stone_rand_auto) return {CellType::move_static_stone_rand};
  // Either column may match: movestone and movestone_auto both lead to move_stone. The search
  // stops at the first hit, so tool_line gives tool_col and never tool_row.
  for (const GoalRow& row : kRows) {
    if (row.goal == type || row.autoGoal == type) return {row.cell};
  }
  // Reached by a goal with neither a rule above nor a row; the caller gets a GoalCell with both
  // fields `none`.
  return {};
}

}  // namespace Zorvik::Match3Core
