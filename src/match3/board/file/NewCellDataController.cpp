/*
 * Turns a level's scripted refills into queues of cell codes, one queue for each stage and spawn
 * point, and hands them out as cells. The constructor reads every stage up front, writing out the
 * repeats and throwing on bad numbers. After that, the queues only shrink. Each request goes
 * through `DueQueue`, which chooses the stage by the moves left. `PopNextNewCell` decodes the
 * front code just before taking it, so random choices are drawn at that moment and not while the
 * level loads.
 */
#include "match3/board/file/NewCellDataController.h"

#include <algorithm>
#include <span>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/platform/Random.h"
#include "match3/board/file/ConfigReader.h"
#include "match3/board/file/LevelLimits.h"

namespace Zorvik::Match3Core {
namespace {

using LevelLimits::RequireNumber;
using enum CellType;

// Must stay in ascending order of moves: `Parse` appends stages in this order, and `DueQueue`
// walks them backward to reach the highest threshold first.
constexpr std::pair<std::string_view, int> kStages[] = {{"new_cell_data", 0},
                                                        {"new_cell_data_step_5", 5},
                                                        {"new_cell_data_step_15", 15},
                                                        {"new_cell_data_step_25", 25},
                                                        {"new_cell_data_step_30", 30}};
// The shortest line with a row, a column and a code, such as "0,0,1", has five characters.
constexpr std::size_t kShortestScript = 5;
constexpr std::string_view kRepeat = "REPEAT";

struct PlainCode {
  std::string_view code;
  CellType type;
  int health = 1;
};

// These match the whole code only, so "8" alone is `tool_same`, while a longer code that starts
// with 8 can still reach `DecodeTimerBomb`.
constexpr PlainCode kPlainCodes[] = {{"8", tool_same},          {"J", move_stone, 1},      {"K", move_stone, 2},
                                     {"O", move_stone, 3},      {"P", move_stone, 4},      {"Q", move_stone, 5},
                                     {"R", hard_move_stone, 1}, {"S", hard_move_stone, 2}, {"T", hard_move_stone, 3},
                                     {"U", hard_move_stone, 4}, {"V", hard_move_stone, 5}, {"W", bottle, 2},
                                     {"12", collection1},       {"13", collection2},       {"T1", tool_row},
                                     {"T2", tool_col},          {"T4", tool_bomb},         {"T6", tool_butterfly}};

// Only the start of the code has to match, and whatever follows it is ignored.
constexpr PlainCode kPrefixCodes[] = {
    {"901", tool_row}, {"902", tool_col}, {"904", tool_bomb}, {"906", tool_butterfly}};

/// Each of these codes draws from so many of the first `kSpecialPieces`.
constexpr std::pair<std::string_view, int> kRandomCodes[] = {{"TA", 2}, {"TB", 4}, {"TC", 5}};
// The order matters: "TA" draws from the first two, the row and column pieces, and only "TC" can
// reach `tool_same`.
constexpr CellType kSpecialPieces[] = {tool_row, tool_col, tool_bomb, tool_butterfly, tool_same};

/// "8", a colour digit and the countdown; or "B" and the countdown, which leaves the colour to be drawn.
std::optional<ScriptedCell> DecodeTimerBomb(std::string_view code) {
  if (code.size() < 3 || code.size() > 4) return std::nullopt;
  // The search starts at index 1, so the first character may be a letter, but one non-digit after
  // it means that this is no timer bomb.
  if (code.find_first_not_of("0123456789", 1) != std::string_view::npos) return std::nullopt;
  if (code[0] == 'B') return ScriptedCell{timer_bomb, ColorType::none, RequireNumber(code.substr(1), code)};
  if (code[0] != '8') return std::nullopt;
  // "8112" gives colour 1 from its second character and a countdown of 12 from the rest.
  const auto color = static_cast<ColorType>(RequireNumber(code.substr(1, 1), code, LevelLimits::kColor));
  return ScriptedCell{timer_bomb, color, RequireNumber(code.substr(2), code)};
}

// Tries the readings from the strictest to the loosest and returns null when none fits. A random
// code is drawn anew on each call, so a caller should decode a code once for each cell it brings.
std::optional<ScriptedCell> Decode(std::string_view code) {
  if (const auto color = NewCellDataController::PieceColor(code)) return ScriptedCell{normal, *color};
  for (const PlainCode& plain : kPlainCodes) {
    if (code == plain.code) return ScriptedCell{plain.type, ColorType::none, plain.health};
  }
  for (const PlainCode& prefix : kPrefixCodes) {
    if (code.starts_with(prefix.code)) return ScriptedCell{prefix.type};
  }
  for (const auto& [name, choices] : kRandomCodes) {
    if (code == name) return ScriptedCell{kSpecialPieces[Random::Range(0, choices)]};
  }
  return DecodeTimerBomb(code);
}

void RequireShort(std::size_t scriptSize) {
  if (scriptSize > LevelLimits::kScriptBytes) throw Error("the script is too long");
}

/// From the "n:code" between a group's brackets.
std::string Repeated(std::string_view group) {
  const std::vector<std::string_view> parts = Split(group, ':');
  // A group without exactly one colon adds nothing to the line.
  if (parts.size() != 2) return {};
  const int count = RequireNumber(parts[0], kRepeat, LevelLimits::kRepeat);
  // Checked before the text is built, so that a large count can't use up memory first. Each copy
  // takes one more character for its comma: three of "12" make "12,12,12,", which is 3 * (2 + 1) =
  // 9.
  RequireShort(count * (parts[1].size() + 1));
  std::string codes;
  for (int i = 0; i < count; ++i) codes.append(parts[1]).push_back(',');
  return codes;
}

}  // namespace

NewCellDataController::NewCellDataController(std::string_view screen, int rows, int columns) {
  for (const auto& [key, move] : kStages) {
    try {
      Parse(ConfigReader::ReadKey(screen, key), key, move, rows, columns);
    } catch (const Error& error) {
      throw Error("{}: {}", key, error.what());
    }
  }
}

void NewCellDataController::Parse(std::string_view script, std::string_view key, int move, int rows, int columns) {
  // A stage without a script isn't stored at all, which keeps it from counting in `HasNextNew`,
  // where every stored stage must still hold a code.
  if (script.size() < kShortestScript) return;
  NewCellData& stage = newCellDatas_.emplace_back();
  // Only a view is kept. It stays valid because the constructor passes the literals of `kStages`.
  stage.key = key;
  stage.move = move;

  const std::string lines = ReplaceAll(Trim(script), "\r\n", "\n");
  std::size_t size = 0;
  for (const std::string_view written : Split(lines, '\n')) {
    const std::string line = ParseRepeat(written);
    // The sum runs over all lines after their repeats are written out, so many moderate lines hit
    // the limit as one huge line would.
    RequireShort(size += line.size());
    const std::vector<std::string_view> fields = Split(line, ',');
    if (fields.size() < 3) continue;

    const int row = RequireNumber(fields[0], "row", {0, rows - 1});
    const int column = RequireNumber(fields[1], "column", {0, columns - 1});
    // A later line for the same cell replaces the earlier queue instead of adding to it.
    Queue& queue = stage.lists[{row, column}] = {};
    for (const std::string_view code : std::span(fields).subspan(2)) {
      // Throws on a colour that does not exist, now rather than in the middle of play.
      DecodeTimerBomb(code);
      // Empty fields are normal here: a repeat at the end of a line leaves a trailing comma.
      if (!code.empty()) queue.emplace_back(code);
    }
  }
}

// Copies the text before each group, then the group written out, and goes on behind it:
// "0,1,REPEAT(2:3),4" becomes "0,1,3,3,4".
std::string NewCellDataController::ParseRepeat(std::string_view row) {
  std::string line;
  while (true) {
    const std::size_t start = row.find(kRepeat);
    const std::size_t open = row.find('(', start);
    const std::size_t close = row.find(')', open);
    // One test covers all three searches, since a search that starts from `npos` finds nothing and
    // gives `npos` again.
    if (close == std::string_view::npos) return line.append(row);
    line.append(row.substr(0, start)).append(Repeated(row.substr(open + 1, close - open - 1)));
    RequireShort(line.size());
    // The character after the group, its comma, goes with it.
    row.remove_prefix(std::min(close + 2, row.size()));
  }
}

bool NewCellDataController::HasNextNew(int /*move*/, int r, int c) const {
  return !newCellDatas_.empty() && std::ranges::all_of(newCellDatas_, [&](const NewCellData& stage) {
    const auto found = stage.lists.find({r, c});
    return found != stage.lists.end() && !found->second.empty();
  });
}

ScriptedCell NewCellDataController::PopNextNewCell(int move, int r, int c, const ColorSource& randomColor,
                                                   CellType defaultCell) {
  // Without any script the cell comes back with colour `none`, and `randomColor` isn't called.
  if (newCellDatas_.empty()) return {defaultCell};
  Queue* queue = DueQueue(move, r, c);
  auto cell = queue ? Decode(queue->front()) : std::nullopt;
  if (!cell) return {defaultCell, randomColor(move)};

  // Taken only after decoding succeeded. An unknown code therefore stays in front and holds back
  // the codes behind it.
  queue->pop_front();
  // `Decode` has no colour source, so the colour of a "B" bomb is filled in here.
  if (cell->type == timer_bomb && cell->color == ColorType::none) cell->color = randomColor(move);
  return *cell;
}

std::optional<std::string> NewCellDataController::PopNextNew(int move, int r, int c) {
  Queue* queue = DueQueue(move, r, c);
  if (!queue) return std::nullopt;
  std::string code = std::move(queue->front());
  queue->pop_front();
  return code;
}

// The views point into the queued strings, so each one is good only until its code is popped. A
// due queue that still holds codes is left out once another stage has run dry for this point.
std::vector<std::string_view> NewCellDataController::ScriptedCodes(int move, int r, int c) const {
  const Queue* queue = HasNextNew(move, r, c) ? DueQueue(move, r, c) : nullptr;
  return queue ? std::vector<std::string_view>(queue->begin(), queue->end()) : std::vector<std::string_view>{};
}

std::vector<std::pair<std::string_view, int>> NewCellDataController::Stages() const {
  std::vector<std::pair<std::string_view, int>> stages;
  for (const NewCellData& stage : newCellDatas_) stages.emplace_back(stage.key, stage.move);
  return stages;
}

std::optional<ColorType> NewCellDataController::PieceColor(std::string_view code) {
  const bool isPiece = code.size() == 1 && code[0] >= '0' && code[0] <= '5';
  return isPiece ? std::optional(ColorType(code[0] - '0')) : std::nullopt;
}

// With 20 moves left, the stages for 30 and 25 are passed over and the one for 15 is tried first.
// If that has no codes left for the point, 5 and then 0 take over.
const NewCellDataController::Queue* NewCellDataController::DueQueue(int move, int r, int c) const {
  for (auto stage = newCellDatas_.rbegin(); stage != newCellDatas_.rend(); ++stage) {
    const auto found = stage->lists.find({r, c});
    if (stage->move <= move && found != stage->lists.end() && !found->second.empty()) return &found->second;
  }
  return nullptr;
}

}  // namespace Zorvik::Match3Core
