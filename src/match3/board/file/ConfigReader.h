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
/// The live tag of `key` opens and is never closed, as in a file cut short.
bool IsLeftOpen(std::string_view text, std::string_view key);
std::string_view ReadKey(std::string_view text, std::string_view key, std::string_view fallback = {});

/// A decimal integer, with an optional sign and white space around it.
std::optional<int> ToNumber(std::string_view value);
/// An optional sign and any number of digits, even none.
bool IsInt(std::string_view value);
/// From "row,column,row,column,…". A pair that is not two numbers is left out.
std::vector<GridPosition> ReadPositions(std::string_view text);

/// The lines that are not blank, without their blanks, tabs and carriage returns.
std::vector<std::string> CompactLines(std::string_view map);
/// Exactly `row` lines of `column` entries. Lines are dropped or added at the top, entries at the right.
TextTable FitMatrix(TextTable lines, int row, int column, std::string_view defaultChar);

/// The comma-separated entries of a matrix, fitted to its size.
TextTable AnalysisMatrixHaveSplitMap(std::string_view map, int row, int column, std::string_view defaultChar);
/// The fields of every line that is not blank.
TextTable AnalysisNoMatrixHaveSplitMap(std::string_view map);

// These take the level's whole text.
/// Throws an `Error` when a count is no number. A count of 0 or below is logged: it adds no goal that the level keeps.
GoalCounts TargetStrToMap(std::string_view text);
/// The key or the tag that writes a goal, for messages.
std::string GoalKey(GoalType goal);
BoosterStates BoosterToolsToMap(std::string_view text);
BoosterStates MagicToolsToMap(std::string_view text);

/// The steps of the "help" section. Faults are logged and read past; only a bad step count throws.
std::vector<HelpStep> AnalysisHelpDatas(std::string_view help);
/// The older tutorial format, of seven lines a step. It stops at the first fault.
std::vector<HelpStep> AnalysisHelpData(std::string_view help);

}  // namespace Zorvik::Match3Core::ConfigReader
