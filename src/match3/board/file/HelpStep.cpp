/*
 * Builds a tutorial step, whose type decides whether its two texts are read as cells or as single
 * numbers.
 */
#include "match3/board/file/HelpStep.h"

#include "match3/board/file/ConfigReader.h"
#include "match3/board/file/LevelLimits.h"

namespace Zorvik::Match3Core {

HelpStep::HelpStep(std::string_view area, GuideType type, std::string tip, int tipRow, std::string_view point)
    : gt(type), picPos(LevelLimits::Tame(tipRow)), text(std::move(tip)) {
  // None reads its area as cells but ignores the point. DoubleClick reads its area as a number and
  // ignores the point too.
  const bool pointsAtCells = type == GuideType::ClickBorad || type == GuideType::Drag;
  if (pointsAtCells || type == GuideType::None) {
    hightLightPos = ConfigReader::ReadPositions(area);
  } else {
    hightLightProp = ConfigReader::ToNumber(area).value_or(0);
  }
  if (pointsAtCells) ctrlPos = ConfigReader::ReadPositions(point);
  if (type == GuideType::ClickMagicProp) propPos = ConfigReader::ToNumber(point).value_or(0);
}

}  // namespace Zorvik::Match3Core
