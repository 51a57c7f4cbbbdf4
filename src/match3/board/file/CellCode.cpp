/*
 * Translates one entry of a level's matrices into a CellCode by means of a rule table. Parse takes
 * the first rule that accepts the entry for its layer, and Decode then reads the parts after the
 * keyword as the rule's shape demands. The two public functions differ only in the layer they
 * pass, which decides which keywords are known and which default hit points apply. An unknown
 * keyword gives nothing, while a bad count throws.
 */
#include "match3/board/file/CellCode.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "match3/board/file/ConfigReader.h"
#include "match3/board/file/LevelLimits.h"

namespace Zorvik::Match3Core {
namespace {

using LevelLimits::RequireNumber;
using enum CellType;

constexpr int kStoneTypes = 8;
// CreateBigStone draws the same line between types 4 and 5 when it chooses the side.
constexpr int kFirstLargeStoneType = 5;
constexpr std::size_t kLongestQuote = 40;

/// What follows the keyword.
enum class Shape { Whole, Color, Hp, ColorHp, ColorCountdown, Variant, StoneType };
// Both is meant for rules alone; an entry is always parsed as Middle or Child.
enum class Layer { Middle, Child, Both };

struct CodeRule {
  std::string_view keyword;
  CellType type;
  Shape shape;
  Layer layer = Layer::Both;
  /// What it is given in "middle"; 0 keeps the kind's own.
  int middleHp = 0;
};

// The first match wins. Two keywords may share a type: "factory_2" in the middle gets 3 hit
// points, while "chargebomb_2_1" makes the same kind with the 1 that it names.
constexpr CodeRule kRules[] = {
    {"normal", normal, Shape::Color},
    {"bomb", tool_bomb, Shape::Whole},
    {"butterfly", tool_butterfly, Shape::Whole},
    {"rowline", tool_row, Shape::Whole},
    {"columnline", tool_col, Shape::Whole},
    {"same", tool_same, Shape::Whole},
    {"luck", luck, Shape::Color},
    {"egg", egg, Shape::Color},
    {"stone", stone, Shape::Hp},
    {"piebomb", pie_bomb1, Shape::Variant, Layer::Middle},
    {"chocolate", chocolate, Shape::Hp},
    {"movestone", move_stone, Shape::Hp},
    {"bottle", bottle, Shape::Whole, Layer::Both, 2},
    {"transports", collection1, Shape::Variant},
    {"timer", timer_bomb, Shape::ColorCountdown},
    {"factory", factory, Shape::Color, Layer::Both, 3},
    {"chargebomb", factory, Shape::ColorHp, Layer::Middle},
    {"firefly", firefly, Shape::Hp},
    {"hardstone", hard_stone, Shape::Hp},
    {"mushroom", mushroom, Shape::Hp},
    {"movestaticstone", move_static_stone, Shape::Hp},
    {"movestaticstonerand", move_static_stone_rand, Shape::Hp, Layer::Middle},
    {"hardmovestone", hard_move_stone, Shape::Hp},
    {"colorstone", color_stone, Shape::ColorHp},
    {"bigstone", bigstone, Shape::StoneType, Layer::Middle},
    {"lotus", lotus, Shape::Hp, Layer::Child},
};

bool Matches(const CodeRule& rule, std::string_view entry, Layer layer) {
  if (rule.layer != Layer::Both && rule.layer != layer) return false;
  // The whole text before the first underscore has to be equal, so "movestone_2" is not taken for
  // "stone".
  if (rule.shape != Shape::Whole) return entry.substr(0, entry.find('_')) == rule.keyword;
  // In the child layer the other whole-word tools are found anywhere in the entry. "bomb" is
  // excluded because it is also part of longer keywords: "chargebomb_1_2" would otherwise become a
  // plain bomb there.
  const bool matchesAnywhere = layer == Layer::Child && rule.type != tool_bomb && rule.type != bottle;
  return matchesAnywhere ? Contains(entry, rule.keyword) : entry == rule.keyword;
}

/// A part that is no number reads as 0, and is logged.
int NumberOrZero(std::string_view part, std::string_view entry) {
  if (const auto number = ConfigReader::ToNumber(part)) return *number;
  if (Trim(part).empty()) {
    Log::Warning("{}: a number is missing, and reads as 0", entry);
  } else {
    Log::Warning("{}: \"{}\" is not a number, and reads as 0", entry, Trim(part).substr(0, kLongestQuote));
  }
  return 0;
}

/// A number beyond `range` could reach past what the game holds, and throws.
int NumberOrZero(std::string_view part, std::string_view entry, LevelLimits::Range range) {
  // Only text that is no number falls back to 0; a number outside the range still throws.
  return ConfigReader::ToNumber(part) ? RequireNumber(part, entry, range) : NumberOrZero(part, entry);
}

void ReadColor(CellCode& code, std::string_view part, std::string_view entry) {
  // For "*" the color stays none, and the flag alone tells that one has to be drawn.
  code.hasRandomColor = part == "*";
  if (!code.hasRandomColor) code.color = static_cast<ColorType>(NumberOrZero(part, entry, LevelLimits::kColor));
}

std::optional<CellCode> Decode(const CodeRule& rule, std::string_view entry, Layer layer) {
  std::vector<std::string_view> parts = Split(entry, '_');
  // Missing parts become empty and surplus ones are cut, so indexes 1 and 2 always exist below.
  // "normal" alone thus has an empty color part and reads as color 0.
  parts.resize(3);
  // A count has no 0 to fall back on: no hits is no obstacle, and a bomb at 0 goes off at the first move.
  const auto health = [&](int index) { return RequireNumber(parts[index], entry, LevelLimits::kHealth); };

  CellCode code;
  code.type = rule.type;
  // The same entry differs by layer: "bottle" has 2 hit points in the middle, but none set as a
  // child, which leaves the kind's own.
  if (layer == Layer::Middle && rule.middleHp > 0) code.hp = rule.middleHp;
  switch (rule.shape) {
    case Shape::Whole: break;
    case Shape::Color: ReadColor(code, parts[1], entry); break;
    case Shape::Hp: code.hp = health(1); break;
    case Shape::ColorHp:
      ReadColor(code, parts[1], entry);
      code.hp = health(2);
      break;
    case Shape::ColorCountdown:
      ReadColor(code, parts[1], entry);
      // "timer_2_15" arrives here with color 2 and sets the countdown to 15.
      code.number = RequireNumber(parts[2], entry, LevelLimits::kCountdown);
      break;
    case Shape::Variant:
      // The part is compared as text, so even "01" is no code.
      if (parts[1] != "1" && parts[1] != "2") return std::nullopt;
      // Of the two variant keywords only "transports" changes type with its number: "transports_2"
      // becomes collection2, while "piebomb_2" remains pie_bomb1.
      if (rule.type == collection1 && parts[1] == "2") code.type = collection2;
      break;
    case Shape::StoneType:
      code.number = RequireNumber(parts[1], entry);
      // A number outside 1 to 8 makes the entry no code, whereas a part that is no number has
      // already thrown.
      if (code.number < 1 || code.number > kStoneTypes) return std::nullopt;
      break;
  }
  return code;
}

std::optional<CellCode> Parse(std::string_view entry, Layer layer) {
  const auto rule = std::ranges::find_if(kRules, [&](const CodeRule& each) { return Matches(each, entry, layer); });
  return rule == std::end(kRules) ? std::nullopt : Decode(*rule, entry, layer);
}

}  // namespace

int CellCode::Side() const {
  // The side depends on number, so it holds only once the stone's type has been read: 4 gives 2,
  // and 5 gives 3.
  if (type == bigstone) return number >= kFirstLargeStoneType ? 3 : 2;
  return type == pie_bomb1 ? 2 : 1;
}

std::optional<CellCode> ParseMiddleCode(std::string_view entry) {
  return Parse(entry, Layer::Middle);
}

std::optional<CellCode> ParseChildCode(std::string_view entry) {
  return Parse(entry, Layer::Child);
}

}  // namespace Zorvik::Match3Core
