#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "core/ConstDefine.h"
#include "engine/render/SpriteRenderer.h"
#include "match3/board/MoveGridData.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/large/ConveyorCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/cells/skins/BaseSkin.h"
#include "match3/rules/goals/GoalMessage.h"
#include "support/game/LevelTest.h"

namespace Zorvik {

inline constexpr GridPosition kCorner{0, 0};
/// Longer than any obstacle's last stage takes to go.
inline constexpr float kLongestDeath = 0.7f;

/// A board with obstacles on it, and the goal messages it has sent since it was opened.
class ObstaclesTest : public LevelTest {
protected:
  /// With `play`, frames run the board: pieces fall and blasts spread.
  void Open(const Sketch& sketch, bool play = false) {
    play ? Start(sketch) : Build(sketch);
    reports.clear();
    Bus::Subscribe(Managers::Level(), ConstDefine::Event_CellBeCollect, [this](const GoalMessage& message) {
      reports.push_back(message.goalType == GoalType::none ? fmt::format("{}", message.cellType)
                                                           : EnumName(message.goalType));
    });
  }

  /// Whatever the grid's lock.
  static void Hit(GridPosition pos, EliminateReasonType type, ColorType color = ColorType::none) {
    CellActions::GridAt(pos).BeTriggered({.reasonType = type, .color = color}, true);
  }
  static MiddleCell* CellAt(GridPosition pos) { return CellActions::MiddleCellAt(pos); }
  /// The chain or cover over the grid, else its middle cell.
  static BaseCell& TopAt(GridPosition pos) {
    const Grid& grid = CellActions::GridAt(pos);
    if (grid.moveGrid && !grid.moveGrid->topObstacles.empty()) return *grid.moveGrid->topObstacles.back();
    return *CellAt(pos);
  }
  static std::string SpriteOf(const BaseCell& cell) { return cell.skin->GetSpriteRenderer()->GetSprite()->name; }
  static void Collect(ColorType color, int times) {
    for (int i = 0; i < times; ++i) {
      Bus::Publish(ConstDefine::Event_CellBeCollect, {.cellType = CellType::normal, .color = color});
    }
  }
  template <class T>
  static Ref<T> Sole() {
    if constexpr (std::is_same_v<T, ConveyorCtrl>) {
      const auto& roads = Managers::specialCtrlManager->ConveyorCtrls();
      return roads.empty() ? Ref<T>() : roads.front();
    } else {
      for (const auto& ctrl : Managers::specialCtrlManager->DynamicCtrlList()) {
        if (const Ref<T> found = ctrl.As<T>()) return found;
      }
      return {};
    }
  }

  std::vector<std::string> reports;
};

}  // namespace Zorvik
