#pragma once

#include <utility>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "match3/board/LevelObject.h"
#include "match3/rules/goals/GoalMessage.h"

namespace Zorvik::UI {
class UILevelPanel;
}

namespace Zorvik::Match3Core {

/// The kind of cell that a goal counts. Only a colour goal has a colour.
struct GoalCell {
  CellType type = CellType::none;
  ColorType color = ColorType::none;

  bool operator==(const GoalCell&) const = default;
};

/// Counts the level's goals down as things are removed, and completes the level with the last of them.
class GoalManager final : public LevelObject {
public:
  /// Starts listening and fills the level's display. `GoalObjPool::Init` follows with the same goals.
  void Init(const OrderedMap<GoalType, int>& goals);

  /// What is left of each goal, in the order in which they are shown.
  const OrderedMap<GoalType, int>& Counts() const { return collectCounts_; }
  /// The level has that goal, and it is still open.
  bool IsTarget(GoalType type) const { return collectCounts_.ValueOr(type) > 0; }
  bool IsVictory() const { return GetRemainGoalsCount() == 0; }
  int GetRemainGoalsCount() const;
  /// The open goals, in the order in which they opened: a goal that opens again, as chocolate may, comes last. A
  /// caller may take goals out of the list for a while; those still open come back at the end at the next read.
  std::vector<GoalType>& AllColcetTypes();
  /// The goal of this level that such a removal counts for: its own goal while open, else its "_auto" twin while that
  /// is open, else whichever of the two the level has; or `none`.
  GoalType GoalOf(CellType type, ColorType color = ColorType::none) const;

  /// The level's display; made, but not shown, when there is none yet.
  Ref<UILevelPanel> TopUI();

  /// The goal that a kind of cell counts for, and that goal's "_auto" twin. Either may be `none`.
  static std::pair<GoalType, GoalType> CellTypeToGoalTypes(CellType type, ColorType color);
  static GoalType CellTypeToGoalType(CellType type, ColorType color) { return CellTypeToGoalTypes(type, color).first; }
  static GoalCell GetCellType(GoalType type);
  /// The message counts toward `goal`: by its own goal type, else by the kind and colour of what it collected.
  static bool MessageCountsFor(const GoalMessage& message, GoalType goal);

private:
  void CellBeCollect(const GoalMessage& message);
  void Collect(GoalType type, const GoalMessage& message);
  void ChocolateSpread();

  OrderedMap<GoalType, int> collectCounts_;
  std::vector<GoalType> allColcetTypes_;
  Ref<UILevelPanel> panelUI_;
};

}  // namespace Zorvik::Match3Core
