#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "match3/board/GridPosition.h"

namespace Zorvik::Match3Core {

ENGINE_ENUM(GuideType, None, ClickBorad, DoubleClick, Drag, ClickMagicProp);

/// One step of a level's tutorial.
struct HelpStep {
  HelpStep() = default;
  /// Reads `area` and `point` as cells or as one number, as the kind demands. What is no number is left out.
  HelpStep(std::string_view area, GuideType type, std::string tip, int tipRow, std::string_view point);

  /// The cells left lit. Nothing promises that these, or the control cells, lie on the board.
  std::vector<GridPosition> hightLightPos;
  int hightLightProp = 0;
  GuideType gt = GuideType::None;
  /// The height of the text panel, in cells.
  int picPos = 0;
  /// The cells to swap, or to fire the booster at.
  std::vector<GridPosition> ctrlPos;
  std::string text;
  /// The booster to press: 0 hammer, 1 cross brush, 2 glove.
  int propPos = 0;
};

}  // namespace Zorvik::Match3Core
