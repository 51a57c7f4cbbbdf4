/*
 * Turns the text of a level file into a LevelData, or throws an Error at the first thing that
 * makes it unplayable. ParseLevel drives the steps, and each builds on the fields filled before
 * it: the settings give the board's size, ScreenReader uses that size to read the matrices,
 * CheckBoard derives the playable cells from them, and the tutorial and refill scripts are checked
 * against the result. Lesser faults, such as an entry that is no cell code or a portal off the
 * board, are logged and the level is still accepted.
 */
#include "match3/board/file/LevelParser.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "match3/board/file/CellCode.h"
#include "match3/board/file/ConfigReader.h"
#include "match3/board/file/FallGraph.h"
#include "match3/board/file/LabelString.h"
#include "match3/board/file/LevelGoals.h"
#include "match3/board/file/LevelLimits.h"
#include "match3/board/file/LevelPlayability.h"

namespace Zorvik::Match3Core {
namespace {

using namespace LabelString;
using ConfigReader::ReadKey;
using LevelLimits::RequireNumber;

// The anchor's row and column, the rows, the columns, the goal and the count.
constexpr std::size_t kCoveringFields = 6;
/// A shorter list of colour weights means all the level's colours alike.
constexpr std::size_t kFewestColorWeights = 4;

/// Reads the matrices and lists of the "screen" section.
class ScreenReader {
public:
  // Keeps a view and a reference, so the text and the level must outlive the reader. The level's
  // row and column must be set before anything is read, because each matrix is sized by them.
  ScreenReader(std::string_view screen, const LevelData& level) : screen_(screen), level_(level) {}

  LevelLayout ReadLayout() const {
    LevelLayout layout;
    layout.map = Matrix(kMap, kCell);
    // PositionLines lets through just the lines with the asked number of positions, which is why
    // line[0] and line[1] need no check in these loops.
    for (const auto& line : PositionLines(kNew, 1)) layout.spawnPoints.push_back(line[0]);
    for (const auto& line : PositionLines(kFrom, 2)) layout.portals.push_back({line[0], line[1]});
    for (const auto& line : PositionLines(kExit, 1)) layout.exits.push_back(line[0]);
    for (const auto& line : PositionLines(kBar, 2)) layout.walls.push_back({line[0], line[1]});
    for (const auto& line : List(kRoad)) layout.roads.push_back(Positions(line, kRoad));
    return layout;
  }

  LevelLayers ReadLayers() const {
    LevelLayers layers;
    layers.jelly = Matrix(kJelly);
    layers.oil = Matrix(kOil);
    layers.lock = Matrix(kLock);
    layers.moveoil = Matrix(kMoveOil);
    layers.footcloth = Matrix(kFootCloth);
    layers.jellyBear = Matrix(kJellyBear);
    layers.coin = Matrix(kCoin);
    layers.color2 = Matrix(kColor2, "-1");
    layers.collectType = Matrix(kCollectType);
    layers.covering = Coverings();
    layers.middle = Matrix(kMiddle, kRandomPiece);
    // Fills one matrix for each key of kHave, in the order of the keys, so layers.have must have a
    // place for each of them.
    std::ranges::transform(kHave, layers.have.begin(), [this](Key key) { return Matrix(key, kMiddleNull); });
    return layers;
  }

private:
  using Line = std::vector<std::string>;

  // Throws on text that is no number, but pulls a number that is too large back into range:
  // 5000000 becomes 999999. Later sums, such as an anchor plus the size of its area, then cannot
  // overflow.
  static int Number(std::string_view field, Key key) { return LevelLimits::Tame(RequireNumber(field, key)); }

  /// An odd last field is ignored.
  static std::vector<GridPosition> Positions(const Line& line, Key key) {
    std::vector<GridPosition> positions;
    // Takes the fields in pairs of row and column: five fields give two positions.
    for (std::size_t i = 0; i + 1 < line.size(); i += 2) {
      positions.push_back({Number(line[i], key), Number(line[i + 1], key)});
    }
    return positions;
  }

  LevelMatrix Matrix(Key key, std::string_view fallback = kNothing) const {
    return LevelMatrix(
        ConfigReader::AnalysisMatrixHaveSplitMap(ReadKey(screen_, key), level_.row, level_.column, fallback));
  }

  TextTable List(Key key) const { return ConfigReader::AnalysisNoMatrixHaveSplitMap(ReadKey(screen_, key)); }

  /// The lines that hold exactly `count` positions.
  std::vector<std::vector<GridPosition>> PositionLines(Key key, std::size_t count) const {
    std::vector<std::vector<GridPosition>> lines;
    for (const Line& line : List(key)) {
      // The length is tested before the fields are read, so a line of the wrong length is dropped
      // without a throw, even when its fields are no numbers.
      if (line.size() == 2 * count) lines.push_back(Positions(line, key));
    }
    return lines;
  }

  std::vector<CoveringEntry> Coverings() const {
    std::vector<CoveringEntry> coverings;
    for (const Line& line : List(kCovering)) {
      if (line.size() != kCoveringFields) {
        Log::Warning("{}关的covering有问题", level_.level);
        continue;
      }
      const auto number = [&](int index) { return Number(line[index], kCovering); };
      coverings.push_back({{number(0), number(1)}, number(2), number(3), static_cast<GoalType>(number(4)), number(5)});
    }
    return coverings;
  }

  std::string_view screen_;
  const LevelData& level_;
};

/// A file cut short inside a section would otherwise read as one without it.
void RequireClosedSections(std::string_view text) {
  // Looks at the whole text before any value is taken from it, as an optional section that is cut
  // off would otherwise quietly fall back to its defaults.
  for (const Key section : {kConfig, kScreen, kRadio, kRadioEgg, kRadioEggGood, kHelp}) {
    if (ConfigReader::IsLeftOpen(text, section)) {
      throw Error("{}: the section is not closed; the file may be cut short", section);
    }
  }
}

void ReadSettings(std::string_view text, LevelData& level) {
  const std::string_view config = ReadKey(text, kConfig);
  // These settings have no fallback: an empty value throws just as one out of range does.
  const auto number = [&](Key key, LevelLimits::Range range) {
    return RequireNumber(ReadKey(config, key), key, range);
  };
  level.row = number(kRowCount, LevelLimits::kSide);
  level.column = number(kColumnCount, LevelLimits::kSide);
  level.ColorCount = number(LabelString::kColorCount, LevelLimits::kColors);
  level.stepCount = number(kMovesTotal, LevelLimits::kMoves);
  // Looked up in the whole text and not in the config section. When it is empty, the default of
  // LevelData stays.
  if (const std::string_view charge = ReadKey(text, kMagicChargeNeed); !charge.empty()) {
    level.magicChargePoint = RequireNumber(charge, kMagicChargeNeed);
  }
}

/// How many colours the refills of a list of weights bring: those with a share, or the level's own when the list is
/// too short to count.
int RefillColors(std::string_view radio, Key key, int colorCount) {
  const std::vector<std::string_view> parts = Split(ReadKey(radio, key), ':');
  if (parts.size() < kFewestColorWeights) return colorCount;
  int colors = 0;
  for (int color = 0; color < std::ssize(parts); ++color) {
    // The zero test comes before the colour test, so a list may run on past the last colour with
    // zeros: "1:1:1:1:1:1:0" gives 6 colours, while a 1 in the seventh place throws. Each field
    // must still be a number within limits, even a zero one.
    if (RequireNumber(parts[color], key, LevelLimits::kColorWeight) == 0) continue;
    if (color > LevelLimits::kColor.max) throw Error("{}: there is no colour {}", key, color);
    ++colors;
  }
  if (colors == 0) throw Error("{}: every weight is 0", key);
  return colors;
}

/// Pieces of a single colour match wherever three of them meet, so every refill would match and the board never rest.
void RequireRestingRefills(const LevelData& level) {
  constexpr int kFewestRestingColors = 2;
  for (const Key key : {kColorWeight, kColorWeightTail5, kColorWeightTail10}) {
    if (RefillColors(level.ratioStr, key, level.ColorCount) >= kFewestRestingColors) continue;
    // A list that is too short falls back on the level's colour count, so then that setting is at
    // fault and is the one to name.
    const bool isWeighted = Split(ReadKey(level.ratioStr, key), ':').size() >= kFewestColorWeights;
    throw Error("{}: refills of one colour always make a match, so the board would never rest",
                isWeighted ? key : LabelString::kColorCount);
  }
}

std::string ReadWeights(std::string_view text, Key section) {
  const std::string_view weights = ReadKey(text, section);
  for (const Key key : kChances) {
    // A chance may be left out; one that is written must be a number within limits.
    if (const std::string_view value = ReadKey(weights, key); !value.empty()) {
      RequireNumber(value, key, LevelLimits::kChance);
    }
  }
  // Copied, because the level outlives the text that the view points into.
  return std::string(weights);
}

/// The codes of the cells that are given a piece: nothing where the entry is no code.
using Codes = std::map<GridPosition, std::optional<CellCode>>;

/// Entries that stand for no cell on purpose: an empty cell, or one that nothing enters.
bool IsDeliberatelyNoCode(std::string_view entry) {
  return entry == kMiddleNull || entry == kNothing || entry == kNothingAlias;
}

Codes CheckCodes(const LevelMatrix& map, const LevelMatrix& codes, Key key, auto parse) {
  constexpr std::size_t kLongestQuote = 40;
  Codes parsed;
  for (const GridPosition pos : map.Positions()) {
    // Entries off the "1" cells are not parsed, so whatever stands there can neither throw nor
    // warn. Such positions are absent from the result, unlike a "1" cell without a code, which is
    // present with an empty value.
    if (map[pos] != kCell) continue;
    const std::string& entry = codes[pos];
    try {
      const auto& code = parsed.emplace(pos, parse(entry)).first->second;
      if (!code && !IsDeliberatelyNoCode(entry)) {
        Log::Warning("{}, row {}, column {}: \"{}\" is no cell code, so {}", key, pos.row, pos.column,
                     std::string_view(entry).substr(0, kLongestQuote),
                     key == kMiddle ? "the cell stays dead" : "nothing is stacked there");
      }
    } catch (const Error& error) {
      // Thrown anew to add the place, which the parse function is not told. Row 0 is the bottom
      // row.
      throw Error("{}, row {}, column {}: {}", key, pos.row, pos.column, error.what());
    }
  }
  return parsed;
}

/// The board builder leaves out a portal with an end that is no board cell.
void LogPortalsOffTheBoard(const LevelLayout& layout) {
  for (const auto& [exit, entrance] : layout.portals) {
    for (const GridPosition end : {exit, entrance}) {
      if (layout.HasCell(end)) continue;
      Log::Warning("{} {},{},{},{}: row {}, column {} is no board cell, so the portal is left out", kFrom, exit.row,
                   exit.column, entrance.row, entrance.column, end.row, end.column);
      // One warning is enough for a portal, even when both its ends are off the board.
      break;
    }
  }
}

/// The cells that the board leaves with nothing in them for good: board cells that are given no piece, and entries that
/// are no code. The squares of large obstacles open when those break.
std::set<GridPosition> DeadCells(const LevelData& level, const Codes& middle) {
  const LevelLayout& layout = level.SpecialMapData;
  std::set<GridPosition> dead;
  for (const GridPosition pos : layout.map.Positions()) {
    const auto code = middle.find(pos);
    // An empty cell on purpose counts as given although it has no code, since a falling piece can
    // fill it. A board cell that is not "1" has no entry in the map at all, and so is dead.
    const bool isGiven = code != middle.end() && (code->second || level.NormalMapData.middle[pos] == kMiddleNull);
    if (layout.HasCell(pos) && !isGiven) dead.insert(pos);
  }
  // Runs after the loop above, because it takes cells back out of the dead ones. An obstacle of
  // side 2 at row 1, column 1 frees rows 1 to 2 of columns 1 to 2, whatever is written in the
  // three other cells.
  for (const auto& [pos, code] : middle) {
    if (!code || code->Side() == 1) continue;
    for (const GridPosition taken : LevelMatrix::Area{pos, code->Side(), code->Side()}.Positions()) dead.erase(taken);
  }
  return dead;
}

/// A factory never leaves its cell, and a dead cell takes no piece.
LevelPlayability::Cells PlayableCells(const LevelData& level, const Codes& middle) {
  const std::set<GridPosition> dead = DeadCells(level, middle);
  LevelPlayability::Cells playable;
  for (const GridPosition pos : level.SpecialMapData.map.Positions()) {
    const auto code = middle.find(pos);
    // The code is tested before its type, as an entry without a code is in the map too.
    const bool isFactory = code != middle.end() && code->second && code->second->type == CellType::factory;
    if (level.SpecialMapData.HasCell(pos) && !dead.contains(pos) && !isFactory) playable.insert(pos);
  }
  return playable;
}

/// The cells that can hold a piece.
LevelPlayability::Cells CheckBoard(const LevelData& level) {
  const LevelLayout& layout = level.SpecialMapData;
  if (level.GetVaildRow() == 0) throw Error("{}: the board has no cell", kMap);

  const Codes middle = CheckCodes(layout.map, level.NormalMapData.middle, kMiddle, ParseMiddleCode);
  for (std::size_t i = 0; i < kHave.size(); ++i) {
    // The result is dropped: the call is made for its warnings and for the Error on a malformed
    // code. The middle codes above are kept, since the dead and the playable cells are worked out
    // from them.
    CheckCodes(layout.map, level.NormalMapData.have[i], kHave[i], ParseChildCode);
  }

  // Tested before the graph is built, so that a file with a huge list of portals is refused first.
  if (layout.portals.size() > LevelLimits::kPortals)
    throw Error("{}: more than {} portals", kFrom, LevelLimits::kPortals);
  LogPortalsOffTheBoard(layout);
  // The graph is given the dead cells as well as the layout, so this has to wait until the middle
  // codes are known.
  if (const std::vector<PortalEntry> loops = FallGraph(layout, DeadCells(level, middle)).FindEndlessLoops();
      !loops.empty()) {
    std::string named;
    for (const auto& [exit, entrance] : loops) {
      named +=
          fmt::format("{}{},{},{},{}", named.empty() ? "" : "; ", exit.row, exit.column, entrance.row, entrance.column);
    }
    throw Error("{}: pieces would go round for ever through the portals {}", kFrom, named);
  }
  return PlayableCells(level, middle);
}

}  // namespace

LevelData ParseLevel(std::string_view text, int levelNumber) {
  // Comes before any search through the text, which keeps the work on an oversized file small. A
  // text of exactly the limit is still accepted.
  if (text.size() > LevelLimits::kTextBytes) throw Error("the file is longer than {} bytes", LevelLimits::kTextBytes);

  RequireClosedSections(text);
  LevelData level;
  level.level = levelNumber;
  ReadSettings(text, level);
  level.goalCounts = ConfigReader::TargetStrToMap(text);
  level.boosterToolsState = ConfigReader::BoosterToolsToMap(text);
  level.magicToolsState = ConfigReader::MagicToolsToMap(text);

  level.ratioStr = ReadWeights(text, kRadio);
  level.ratioeggStr = ReadWeights(text, kRadioEgg);
  level.ratioluckStr = ReadWeights(text, kRadioEggGood);
  // Needs both the refill weights and the colour count, which stands in for a list that is too
  // short.
  RequireRestingRefills(level);

  const std::string_view screen = ReadKey(text, kScreen);
  // The reader refers to this level, whose row and column ReadSettings has filled by now.
  const ScreenReader reader(screen, level);
  level.SpecialMapData = reader.ReadLayout();
  level.NormalMapData = reader.ReadLayers();
  level.playableCells = CheckBoard(level);
  // Has to follow both the file's own targets and the layers, because it adds the pieces found in
  // the layers to the goals that the targets name.
  CheckData(level);

  level.HelpData = ConfigReader::AnalysisHelpDatas(ReadKey(text, kHelp));
  // Compares the steps with the playable cells, so CheckBoard must have run.
  LevelPlayability::RequireTutorialOnTheBoard(level.HelpData, level.playableCells);
  level.newCellDataController = NewCellDataController(screen, level.row, level.column);
  // Last, because it looks at the spawn points, the moves and the scripts that the controller has
  // just read.
  LevelPlayability::RequireRestingScripts(level);
  return level;
}

}  // namespace Zorvik::Match3Core
