/*
 * Turns a level's "help" text into tutorial steps, from either of two formats. AnalysisHelpDatas
 * looks up numbered, tagged stages and goes on past faults with a warning, while AnalysisHelpData
 * takes compacted lines in groups of seven and keeps the steps that came before the first fault.
 * Both paths check areas and points with SuitsType, and the HelpStep constructor then parses them.
 */
#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "match3/board/file/ConfigReader.h"
#include "match3/board/file/LabelString.h"
#include "match3/board/file/LevelLimits.h"

namespace Zorvik::Match3Core::ConfigReader {
namespace {

using namespace LabelString;

constexpr std::size_t kOldStepLines = 7;
constexpr int kOldDefaultPicPos = 5;

void WarnAbout(Key key) {
  Log::Warning("引导数据有问题，key：{0}", key);
}

/// Whether an area or a point has as many fields as the kind of step needs.
bool SuitsType(GuideType type, std::string_view value) {
  // Fields are counted by their commas, so "1,2,3,4" has four, which makes two cells. An empty
  // value still counts as one field: it suits ClickMagicProp but none of the kinds that need
  // cells.
  const auto fields = std::ranges::count(value, ',') + 1;
  switch (type) {
    case GuideType::None:
    case GuideType::ClickBorad:
    case GuideType::Drag: return fields % 2 == 0;
    case GuideType::ClickMagicProp: return fields == 1;
    // DoubleClick ends up here, and so does a type number that names no GuideType, since the
    // callers cast without a check.
    default: return true;
  }
}

std::string_view StripLineBreaks(std::string_view text) {
  const auto isBreak = [](std::string_view end) { return end == "\n" || end == "\r"; };
  // Takes off at most one break at each end, so "\r\nSwap\n" gives "Swap" and further blank lines
  // stay. The bool counts as 1 or 0 characters.
  text.remove_prefix(text.starts_with("\r\n") ? 2 : isBreak(text.substr(0, 1)));
  // The text may be empty by now, and size() - 1 would then wrap round and make substr throw.
  if (!text.empty()) text.remove_suffix(text.ends_with("\r\n") ? 2 : isBreak(text.substr(text.size() - 1)));
  return text;
}

int ReadNumberOrWarn(std::string_view stage, Key key) {
  const auto number = ToNumber(ReadKey(stage, key));
  if (!number) WarnAbout(key);
  // A missing or bad number becomes 0, for the type as well, so the step is still built.
  return number.value_or(0);
}

std::string_view ReadCellsOrWarn(std::string_view stage, Key key, GuideType type) {
  const std::string_view value = ReadKey(stage, key);
  // The warning changes nothing: an ill-fitting value is still returned, and the HelpStep
  // constructor takes from it what it can.
  if (!SuitsType(type, value)) WarnAbout(key);
  return value;
}

HelpStep ReadStep(std::string_view stage) {
  // The type has to be read first, because it decides how the area and the point are checked.
  const auto type = static_cast<GuideType>(ReadNumberOrWarn(stage, kType));
  const std::string_view area = ReadCellsOrWarn(stage, kArea, type);
  const int picPos = ReadNumberOrWarn(stage, kPicPos);
  const std::string_view point = ReadCellsOrWarn(stage, kPoint, type);
  return {area, type, std::string(StripLineBreaks(ReadKey(stage, kText))), picPos, point};
}

/// From the seven lines that begin at `lines`.
std::optional<HelpStep> ReadOldStep(const std::string* lines) {
  const auto field = [&](int line, Key key) { return ReplaceAll(lines[line], fmt::format("{}:", key), ""); };
  const std::string area = field(2, kArea), picPos = field(3, kPicPos), text = field(4, kText),
                    point = field(5, kPoint);
  const auto typeNumber = ToNumber(field(1, kType));
  // An empty height falls back to 5, but one that is written and is no number fails the step.
  const auto height = picPos.empty() ? kOldDefaultPicPos : ToNumber(picPos);
  if (!typeNumber || !height || text.empty()) return std::nullopt;

  const auto type = static_cast<GuideType>(*typeNumber);
  if (!SuitsType(type, area) || !SuitsType(type, point)) return std::nullopt;
  return HelpStep(area, type, text, *height, point);
}

}  // namespace

std::vector<HelpStep> AnalysisHelpDatas(std::string_view help) {
  if (Trim(help).empty()) return {};
  const std::string_view countText = ReadKey(help, kStageCount);
  // Without a stage count the text is taken to hold one stage.
  const int count = countText.empty() ? 1 : LevelLimits::RequireNumber(countText, kStageCount);
  // Checked before the loop, so that an overlarge count cannot set off a long run of lookups and
  // warnings.
  if (count > LevelLimits::kTutorialSteps) {
    throw Error("{}: {} is more than {}", kStageCount, count, LevelLimits::kTutorialSteps);
  }

  std::vector<HelpStep> steps;
  for (int number = 1; number <= count; ++number) {
    const std::string_view stage = ReadKey(help, fmt::format("{}{}", kStage, number));
    if (stage.empty()) {
      // The stage is skipped and leaves no gap: when stage 2 is missing, stage 3 becomes the
      // second step.
      WarnAbout(kStageCount);
    } else {
      steps.push_back(ReadStep(stage));
    }
  }
  return steps;
}

std::vector<HelpStep> AnalysisHelpData(std::string_view help) {
  const std::vector<std::string> lines = CompactLines(help);
  std::vector<HelpStep> steps;
  for (std::size_t first = 0; first < lines.size(); first += kOldStepLines) {
    // The line count is that of the whole text, so 15 lines fail on the first pass and give no
    // steps at all, not two.
    auto step = lines.size() % kOldStepLines == 0 ? ReadOldStep(&lines[first]) : std::nullopt;
    if (!step) {
      Log::Warning("Error 引导数据有问题");
      break;
    }
    steps.push_back(std::move(*step));
  }
  return steps;
}

}  // namespace Zorvik::Match3Core::ConfigReader
