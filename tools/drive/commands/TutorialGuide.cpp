// Follows a level's tutorial by pointer, one step at a time, for `play`.

#include <array>

#include "drive/Boards.h"
#include "drive/Widgets.h"
#include "drive/play/Player.h"
#include "engine/base/Error.h"
#include "level/tutorial/UIGuide.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "ui/window/UIManager.h"

namespace Drive {
namespace {

using namespace Zorvik;
using Match3Core::GuideType;

// The order matters, as a step's propPos is an index into this list: 0 is HammerProp and 2 is
// HandProp.
constexpr std::array<std::string_view, 3> kBoosterButtons = {"HammerProp", "CrossProp", "HandProp"};

// Null when the window is not shown, is not found or has no step open, so callers need one test
// only.
const Match3Core::HelpStep* OpenStep() {
  UIManager& windows = UIManager::Instance();
  if (!windows.IsShowWindow("UIGuide")) return nullptr;
  const auto guide = windows.GetWindow<UI::UIGuide>("UIGuide");
  return guide ? guide->OpenStep() : nullptr;
}

// Gives the first place, in the board's own order, that has a middle cell.
GridPosition AnyPiece() {
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    if (grid->GetMiddleCell()) return grid->gridPosition;
  }
  throw Error("the tutorial wants a piece pressed, and the board has none");
}

void Follow(Driver& driver) {
  // Dereferenced without a test, so Follow may run only while the condition given to kTutorial
  // holds.
  const Match3Core::HelpStep& step = *OpenStep();
  switch (step.gt) {
    // A drag needs two places in ctrlPos, its start and its end; a tap needs the first alone.
    case GuideType::Drag: return driver.Drag(Boards::PointOf(step.ctrlPos.at(0)), Boards::PointOf(step.ctrlPos.at(1)));
    case GuideType::ClickBorad: return driver.Tap(Boards::PointOf(step.ctrlPos.at(0)));
    case GuideType::ClickMagicProp: {
      // A negative propPos turns into a huge unsigned number, so the one comparison below stops
      // both -1 and 3.
      const auto slot = static_cast<std::size_t>(step.propPos);
      if (slot >= kBoosterButtons.size()) throw Error("the tutorial points at booster {}", step.propPos);
      return TapWidget(driver, "UILevelPanel", kBoosterButtons[slot]);
    }
    default: return driver.Tap(Boards::PointOf(AnyPiece()));
  }
}

const Guide kTutorial([] { return OpenStep() != nullptr; }, &Follow);

}  // namespace
}  // namespace Drive
