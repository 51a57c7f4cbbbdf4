/*
 * Converts the text values of a level file into numbers, tables and positions. The matrix readers
 * cut the text into lines and each line into fields or single characters, then pad or trim the
 * result to the wanted size. The position readers share PositionLines, which drops lines of the
 * wrong form before they are put into a set, map or list. Row order differs between the functions:
 * some keep the order of the text, and others turn it round so that the last line becomes row 0.
 */
#include "match3/board/file/ConfigConversions.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Regex.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "match3/board/file/LevelLoader.h"

namespace Zorvik::Match3Core::ConfigReader {
namespace {

using Entries = std::vector<std::string>;

Entries Fields(std::string_view line) {
  const std::vector<std::string_view> fields = Split(line, ',');
  return {fields.begin(), fields.end()};
}

Entries Characters(std::string_view text, std::string_view skipped = {}) {
  Entries characters;
  for (const char c : text) {
    if (skipped.find(c) == std::string_view::npos) characters.emplace_back(1, c);
  }
  return characters;
}

std::vector<int> Digits(const Entries& characters) {
  std::vector<int> digits;
  // Whatever is no number still takes a place as 0, so later entries keep their positions.
  for (const std::string& character : characters) digits.push_back(ToNumber(character).value_or(0));
  return digits;
}

Entries Flatten(const TextTable& table) {
  Entries entries;
  for (const Entries& line : table) entries.insert(entries.end(), line.begin(), line.end());
  return entries;
}

Entries Lines(std::string_view text) {
  if (Trim(text).empty()) return {};
  // The line breaks are unified first, so that no field at the end of a line keeps a carriage
  // return. The pieces point into this string and are copied before it goes away.
  const std::string plain = ReplaceAll(Trim(text), "\r\n", "\n");
  const std::vector<std::string_view> lines = Split(plain, '\n');
  return {lines.begin(), lines.end()};
}

TextTable FieldsOrCharacters(std::string_view text, int columnCount) {
  TextTable table;
  for (const std::string& line : Lines(text)) {
    // Each line is judged by itself, so one text may mix both styles. With four columns, "1,2"
    // becomes 1, 2, 0, 0 and "12345" becomes 1, 2, 3, 4.
    table.push_back(Contains(line, ",") ? Fields(line) : Characters(line));
    table.back().resize(columnCount, "0");
  }
  return table;
}

/// The positions of each line that has `fieldCount` fields; of each line that has any position, for 0.
std::vector<std::vector<GridPosition>> PositionLines(std::string_view text, std::size_t fieldCount) {
  std::vector<std::vector<GridPosition>> lines;
  for (const std::string& line : Lines(text)) {
    std::vector<GridPosition> positions = ReadPositions(line);
    // The number of positions is checked besides the number of fields, because a field may fail to
    // read. Callers that ask for 4 fields can therefore use line[0] and line[1] without a test.
    const bool isWhole = Fields(line).size() == fieldCount && positions.size() * 2 == fieldCount;
    if (fieldCount == 0 ? !positions.empty() : isWhole) lines.push_back(std::move(positions));
  }
  return lines;
}

}  // namespace

std::optional<std::string> ReadFile(std::string_view fileName) {
  // A relative name is resolved against the current working directory.
  return Files::Read(std::filesystem::absolute(fileName));
}

bool HasKey(std::string_view text, std::string_view key) {
  // A key with an empty value counts as absent.
  return !ReadKey(text, key).empty();
}

bool ReadKeyBool(std::string_view text, std::string_view key) {
  const std::string tag = fmt::format("[{}]", key);
  const std::size_t first = text.find(tag), last = text.rfind(tag);
  // The two are equal when the tag is missing, as both are npos, and when it occurs once and so
  // encloses nothing.
  if (first == last || Contains(text, fmt::format("[-{}]", key))) return false;
  // The value is not trimmed. In "[a]true[a]" the tags start at 0 and 7, which leaves 7 - 0 - 3 =
  // 4 characters; a space inside makes it false.
  return text.substr(first + tag.size(), last - first - tag.size()) == "true";
}

OrderedMap<std::string, std::string> ReadBatchKey(std::string_view text) {
  // The lazy repeats stop at the nearest bracket, so "[a]1[a][b]2[b]" gives two runs and not one
  // long one.
  static const Regex kRun(R"((\[.+?\])(.+?)(\[.+?\]))");
  OrderedMap<std::string, std::string> runs;
  for (const Regex::Match& match : kRun.FindAll(text)) {
    Log::Info("{} {}", match[0], match[1]);
    runs.Add(std::string(match[0]), std::string(match[1]));
  }
  return runs;
}

std::vector<int> ParseMatrix(std::string_view text) {
  // Skipped characters take no place, but others that are no digit do: "1 x 2]" gives 1, 0, 2.
  return Digits(Characters(Trim(text), " ]\r\n"));
}

std::vector<int> ParseIntMatrix(std::string_view text, int row, int col) {
  if (text.empty()) return {};
  TextTable table;
  for (const std::string& line : Lines(text)) table.push_back(Characters(line));
  // The lines are fitted before they are joined, because one short line would otherwise shift
  // every entry after it.
  return Digits(Flatten(FitMatrix(std::move(table), row, col, "0")));
}

std::vector<std::string> ParseMatrixString(std::string_view text) {
  return Characters(text, ", \t\r\n");
}

std::vector<std::string> ParseMatrixString(std::string_view text, int row, int col) {
  const Entries lines = Lines(text);
  TextTable table;
  // Counting from the end passes over leading lines: of 12 lines with row = 9, reading starts at
  // the fourth. The minimum keeps the start inside the list when there are fewer lines than rows.
  for (auto line = lines.end() - std::min<std::ptrdiff_t>(row, std::ssize(lines)); line != lines.end(); ++line) {
    table.push_back(Fields(*line));
    if (std::ssize(table.back()) < col) {
      const Error error("the line \"{}\" has fewer than {} fields", *line, col);
      // The level number is only available while a loader exists; the error is thrown in either
      // case.
      if (LevelLoader::Exists()) Log::Error("Error{}: {}", LevelLoader::Instance().level, error.what());
      throw error;
    }
    table.back().resize(col);
  }
  return Flatten(table);
}

std::vector<std::string> ParseMatrixStringV3(std::string_view text, int columnCount) {
  return Flatten(FieldsOrCharacters(text, columnCount));
}

TextTable ParseMatrixTo2DArray(std::string_view text, int width, int height) {
  if (text.empty()) return {};
  TextTable table = FieldsOrCharacters(text, width);
  // Turning the table round before resizing decides what is lost: three lines at height 2 keep the
  // last two. Missing rows are added after the first line of the text, as empty rows without any
  // "0".
  std::ranges::reverse(table);
  table.resize(height);
  return table;
}

TextTable V2PointTo2DArray(std::string_view text, int width, int height) {
  if (text.empty()) return {};
  TextTable table(height, Entries(width, "0"));
  for (const auto [row, column] : ExitStrToHashSet(text)) {
    // Points outside the table are ignored, and a point that is listed twice has already merged in
    // the set.
    if (row >= 0 && row < height && column >= 0 && column < width) table[row][column] = "1";
  }
  return table;
}

TextTable AnalysisMatrixNoSplitMap(std::string_view map, int row, int column, std::string_view defaultChar) {
  TextTable table;
  for (const std::string& line : CompactLines(map)) table.push_back(Characters(line));
  return FitMatrix(std::move(table), row, column, defaultChar);
}

std::set<GridPosition> ExitStrToHashSet(std::string_view text) {
  std::set<GridPosition> exits;
  for (const auto& line : PositionLines(text, 2)) exits.insert(line[0]);
  return exits;
}

std::vector<TwoPosGroup> BarStrToDic(std::string_view text) {
  std::vector<TwoPosGroup> walls;
  for (const auto& line : PositionLines(text, 4)) walls.push_back({line[0], line[1]});
  // The reversed order is part of the result, so callers that go through the walls meet the last
  // line first.
  std::ranges::reverse(walls);
  return walls;
}

std::vector<std::vector<GridPosition>> RoadStrToMap(std::string_view text) {
  return PositionLines(text, 0);
}

std::map<GridPosition, std::vector<GridPosition>> FromStrToMap(std::string_view text) {
  std::map<GridPosition, std::vector<GridPosition>> exits;
  // The second position of a line is the key. "1,2,5,6" and "3,4,5,6" give one entry for the pair
  // 5, 6 that holds both first pairs in the order of the text.
  for (const auto& line : PositionLines(text, 4)) exits[line[1]].push_back(line[0]);
  return exits;
}

std::vector<std::string> CoveringStrToMap(std::string_view text) {
  return Lines(text);
}

TextTable AnalysisNewCellData(std::string_view map) {
  TextTable table;
  // The colon has to become a comma before the test below, or a line with nothing but a repeat
  // would be dropped. "REPEAT(3:stone_2)" turns into the fields "REPEAT(3" and "stone_2".
  for (const std::string& line : CompactLines(ReplaceAll(ReplaceAll(map, ")", ""), ":", ","))) {
    if (Contains(line, ",")) table.push_back(Fields(line));
  }
  return table;
}

}  // namespace Zorvik::Match3Core::ConfigReader
