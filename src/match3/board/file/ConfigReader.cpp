/*
 * Cuts tagged values out of a level's text and turns them into numbers, positions and tables.
 * FindKey and IsLeftOpen both start from FindOpening, so they agree on which tag is the live one.
 * The views handed back point into the caller's text, which must outlive them, while the tables
 * hold copies. A matrix passes through CompactLines, SplitFields and FitMatrix, in that order.
 */
#include "match3/board/file/ConfigReader.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/base/Strings.h"
#include "match3/board/file/LevelLimits.h"

namespace Zorvik::Match3Core::ConfigReader {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

// Commas at either end are stripped first so that they make no empty entries: ",1,0," is split as
// "1,0". Commas doubled inside the line stay as they are.
std::vector<std::string> SplitFields(std::string_view line) {
  while (line.starts_with(',')) line.remove_prefix(1);
  while (line.ends_with(',')) line.remove_suffix(1);
  const std::vector<std::string_view> fields = Split(line, ',');
  return {fields.begin(), fields.end()};
}

/// Where the live value of `key` opens, past one switched-off value in front of it.
std::size_t FindOpening(std::string_view text, std::string_view tag, std::string_view key) {
  const std::size_t open = text.find(tag);
  // In "[-a]1[a][a]2[a]" the first "[a]", at 5, only closes the switched-off value. The search
  // therefore goes on behind it and gives 8, where the live value opens.
  if (open != kNowhere && Contains(text.substr(0, open), fmt::format("[-{}]", key))) {
    return text.find(tag, open + tag.size());
  }
  return open;
}

}  // namespace

std::string LevelPath(int level) {
  return fmt::format("Levels/MainMap/level_001_{:03}", level);
}

std::optional<std::string> ReadConfig(int level) {
  return Resources::ReadText(LevelPath(level));
}

std::optional<std::string_view> FindKey(std::string_view text, std::string_view key) {
  const std::string tag = fmt::format("[{}]", key);
  const std::size_t open = FindOpening(text, tag, key);
  if (open == kNowhere) return std::nullopt;

  // Both tags are spelled alike, so the search for the closing one must begin behind the opening
  // one or it would find that again.
  const std::size_t start = open + tag.size();
  const std::size_t close = text.find(tag, start);
  if (close == kNowhere) return std::nullopt;

  const std::string_view value = text.substr(start, close - start);
  // An empty value, "[key][key]", does not count as absent: it comes back as an empty view, and
  // ReadKey then gives that and not its fallback.
  if (value == "\r\n" || value == "\n") return std::nullopt;
  return value;
}

bool IsLeftOpen(std::string_view text, std::string_view key) {
  const std::string tag = fmt::format("[{}]", key);
  const std::size_t open = FindOpening(text, tag, key);
  return open != kNowhere && text.find(tag, open + tag.size()) == kNowhere;
}

std::string_view ReadKey(std::string_view text, std::string_view key, std::string_view fallback) {
  return FindKey(text, key).value_or(fallback);
}

std::optional<int> ToNumber(std::string_view value) {
  return ParseNumber<int>(Trim(value));
}

bool IsInt(std::string_view value) {
  // Nothing is trimmed or converted here, so " 5" fails although ToNumber trims it, and a run of
  // digits too long for an int passes.
  if (value.starts_with('+') || value.starts_with('-')) value.remove_prefix(1);
  return value.find_first_not_of("0123456789") == kNowhere;
}

std::vector<GridPosition> ReadPositions(std::string_view text) {
  const std::vector<std::string_view> fields = Split(text, ',');
  std::vector<GridPosition> cells;
  // A last field without a partner is ignored: "1,2,3" gives only the cell at row 1, column 2.
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
    const auto row = ToNumber(fields[i]);
    const auto column = ToNumber(fields[i + 1]);
    if (row && column) cells.push_back({LevelLimits::Tame(*row), LevelLimits::Tame(*column)});
  }
  return cells;
}

std::vector<std::string> CompactLines(std::string_view map) {
  std::string compact(map);
  // This comes before the split, so a line of nothing but blanks is empty by then and is dropped
  // below.
  std::erase_if(compact, [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
  std::vector<std::string> lines;
  for (const std::string_view line : Split(compact, '\n')) {
    if (!line.empty()) lines.emplace_back(line);
  }
  return lines;
}

TextTable FitMatrix(TextTable lines, int row, int column, std::string_view defaultChar) {
  // Turned over, the top lines stand at the end, where resize cuts and adds. Lines A, B, C fitted
  // to two rows become C, B, A, then C, B, and at last B, C. Neither size may be negative, as
  // resize would take it for a huge one.
  std::ranges::reverse(lines);
  lines.resize(row);
  std::ranges::reverse(lines);
  for (auto& line : lines) {
    // Lines added above are still empty here, so they are filled with `defaultChar` from end to
    // end.
    line.resize(column, std::string(defaultChar));
    line.shrink_to_fit();
  }
  return lines;
}

TextTable AnalysisMatrixHaveSplitMap(std::string_view map, int row, int column, std::string_view defaultChar) {
  return FitMatrix(AnalysisNoMatrixHaveSplitMap(map), row, column, defaultChar);
}

TextTable AnalysisNoMatrixHaveSplitMap(std::string_view map) {
  TextTable table;
  for (const std::string& line : CompactLines(map)) table.push_back(SplitFields(line));
  return table;
}

}  // namespace Zorvik::Match3Core::ConfigReader
