#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match3/board/file/LevelData.h"

/// Reads the values of a level file, each of which stands between two copies of its tag: [key]value[key].
namespace Zorvik::Match3Core::ConfigReader {

/// The resource that holds a level.
std::string LevelPath(int level);
/// The level's whole text; nothing when there is no such level.
std::optional<std::string> ReadConfig(int level);

/// The value, as a view into `text`. Nothing when it is absent, unclosed or just a line break.
/// One disabled value, [-key]old[key], may stand in front of it.
std::optional<std::string_view> FindKey(std::string_view text, std::string_view key);
std::string_view ReadKey(std::string_view text, std::string_view key, std::string_view fallback = {});

/// A decimal integer, with an optional sign and white space around it.
std::optional<int> ToNumber(std::string_view value);
/// An optional sign and any number of digits, even none.
bool IsInt(std::string_view value);

/// Exactly `row` lines of `column` entries: surplus lines are dropped from the top, and whatever lacks is filled in.
TextTable AnalysisMatrixHaveSplitMap(std::string_view map, int row, int column, std::string_view defaultChar);
/// The fields of every line that is not blank.
TextTable AnalysisNoMatrixHaveSplitMap(std::string_view map);

// These take the level's whole text.
/// Throws an `Error` when a count is no number.
GoalCounts TargetStrToMap(std::string_view text);
BoosterStates BoosterToolsToMap(std::string_view text);
BoosterStates MagicToolsToMap(std::string_view text);

/// The steps of the "help" section. Faults are logged and read past; only an absurd step count throws.
std::vector<HelpStep> AnalysisHelpDatas(std::string_view help);

}  // namespace Zorvik::Match3Core::ConfigReader
