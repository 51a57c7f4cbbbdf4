/*
 * A pair of row and column that serves both as a place and as a step, with the arithmetic,
 * ordering, hashing and formatting needed for look-ups, sorting and logs. Rows grow upwards, so a
 * step up adds 1 to the row. A neighbour is found by adding a named step, or an entry of the
 * neighbour tables, to a position. Nothing here knows the size of the board, so the caller must
 * check that a result still lies on it.
 */
#pragma once

#include <array>
#include <compare>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "core/Prelude.h"
#include "engine/base/Math.h"

namespace Zorvik::Match3Core {

/// A place on the board, or the step between two. Row 0 is the bottom row, column 0 the leftmost.
struct GridPosition {
  int row = 0;
  int column = 0;

  // Only declared here, because a `constexpr` value of the struct's own type needs the struct to
  // be complete. The definitions follow below it.
  static const GridPosition zero, up, down, left, right, topLeft, topRight, bottomLeft, bottomRight;
  /// What a look-up gives that finds nothing.
  static const GridPosition none;
  static const std::array<GridPosition, 4> fourNeighbours;
  static const std::array<GridPosition, 8> eightNeighbours;

  /// x is the row and y the column: these are not places on the screen.
  static GridPosition FromVector(Vec2 vector) { return {RoundToInt(vector.x), RoundToInt(vector.y)}; }
  Vec2 ToVector() const { return {row, column}; }

  // Measured in cells: from {0, 0} to {3, 4} it is 5.
  float GetEuclideanDistance(GridPosition other) const { return glm::distance(ToVector(), other.ToVector()); }
  // Doubled braces print as single ones: row 3, column 2 gives {x:3 y:2}.
  std::string ToString() const { return fmt::format("{{x:{} y:{}}}", row, column); }

  constexpr GridPosition operator+(GridPosition other) const { return {row + other.row, column + other.column}; }
  constexpr GridPosition operator-(GridPosition other) const { return {row - other.row, column - other.column}; }
  constexpr GridPosition operator*(int factor) const { return {row * factor, column * factor}; }

  constexpr bool operator==(const GridPosition&) const = default;
  /// By column, then by row.
  constexpr std::strong_ordering operator<=>(const GridPosition& other) const {
    // {5, 1} comes before {0, 2}, because column 1 is less than column 2.
    return column != other.column ? column <=> other.column : row <=> other.row;
  }
  // Subtracting the two booleans gives 1, 0 or -1.
  constexpr int CompareTo(GridPosition other) const { return (*this > other) - (*this < other); }
};

inline constexpr GridPosition GridPosition::zero{0, 0};
inline constexpr GridPosition GridPosition::up{1, 0};
inline constexpr GridPosition GridPosition::down{-1, 0};
inline constexpr GridPosition GridPosition::left{0, -1};
inline constexpr GridPosition GridPosition::right{0, 1};
inline constexpr GridPosition GridPosition::topLeft{1, -1};
inline constexpr GridPosition GridPosition::topRight{1, 1};
inline constexpr GridPosition GridPosition::bottomLeft{-1, -1};
inline constexpr GridPosition GridPosition::bottomRight{-1, 1};
// Compare with `none` before adding a step: `none + up` is {-999, -1000}, which no longer equals
// it.
inline constexpr GridPosition GridPosition::none{-1000, -1000};
inline constexpr std::array<GridPosition, 4> GridPosition::fourNeighbours{up, down, left, right};
// Starts with the entries of `fourNeighbours` in the same order, so the diagonals begin at index
// 4.
inline constexpr std::array<GridPosition, 8> GridPosition::eightNeighbours{up,      down,     left,       right,
                                                                           topLeft, topRight, bottomLeft, bottomRight};

}  // namespace Zorvik::Match3Core

template <>
struct std::hash<Zorvik::GridPosition> {
  // The casts make negative values wrap as unsigned numbers. Different positions may share a hash,
  // as {1, 2} and {2, 1} do, and `==` then tells them apart.
  std::size_t operator()(Zorvik::GridPosition pos) const {
    return static_cast<std::size_t>(pos.row) + static_cast<std::size_t>(pos.column);
  }
};

template <>
struct fmt::formatter<Zorvik::GridPosition> : fmt::formatter<std::string_view> {
  // Going through the string formatter keeps its options, such as width and alignment.
  auto format(Zorvik::GridPosition pos, fmt::format_context& context) const {
    return formatter<std::string_view>::format(pos.ToString(), context);
  }
};
