#pragma once

#include <map>
#include <set>

#include "match3/board/file/ConfigReader.h"

// Other ways to read the values of a level file, for tools; loading a level uses none of them.
// An empty text gives an empty result, and a line that is malformed is left out.
namespace Zorvik::Match3Core::ConfigReader {

/// A file on disk; nothing when it is absent.
std::optional<std::string> ReadFile(std::string_view fileName);
bool HasKey(std::string_view text, std::string_view key);
/// The text between the first and the last tag is "true", and the key is nowhere disabled.
bool ReadKeyBool(std::string_view text, std::string_view key);
/// Every run of a tag, a value and a tag on one line, with its opening tag.
OrderedMap<std::string, std::string> ReadBatchKey(std::string_view text);

/// One number for each character but blanks, "]" and line breaks: its digit, or 0.
std::vector<int> ParseMatrix(std::string_view text);
/// A matrix of digits without separators, line after line. Whatever lacks or is no digit is 0.
std::vector<int> ParseIntMatrix(std::string_view text, int row, int col);
inline std::vector<int> ParseMatrixInt(std::string_view text, int width, int height) {
  return ParseIntMatrix(text, height, width);
}

/// Every character but commas and white space.
std::vector<std::string> ParseMatrixString(std::string_view text);
/// The first `col` fields of the last `row` lines. Logs and throws when a line is too short.
std::vector<std::string> ParseMatrixString(std::string_view text, int row, int col);
/// `columnCount` entries of each line: its fields, or its characters when it has no comma, and then "0".
std::vector<std::string> ParseMatrixStringV3(std::string_view text, int columnCount);
/// The same entries by row, the last line first. A row without a line is empty.
TextTable ParseMatrixTo2DArray(std::string_view text, int width, int height);
/// "1" at each listed row and column, "0" elsewhere.
TextTable V2PointTo2DArray(std::string_view text, int width, int height);
/// A matrix of one character for each entry, fitted to its size.
TextTable AnalysisMatrixNoSplitMap(std::string_view map, int row, int column, std::string_view defaultChar);

std::set<GridPosition> ExitStrToHashSet(std::string_view text);
/// The last line first.
std::vector<TwoPosGroup> BarStrToDic(std::string_view text);
std::vector<std::vector<GridPosition>> RoadStrToMap(std::string_view text);
/// The exits of each entrance.
std::map<GridPosition, std::vector<GridPosition>> FromStrToMap(std::string_view text);
std::vector<std::string> CoveringStrToMap(std::string_view text);
/// The fields of a refill script's lines, with each repeat cut into "REPEAT(n" and its code.
TextTable AnalysisNewCellData(std::string_view map);

}  // namespace Zorvik::Match3Core::ConfigReader
