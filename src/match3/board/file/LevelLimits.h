#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/Prelude.h"

/// How far a level file may go. The limits are generous: they only keep a broken file from exhausting the machine.
namespace Zorvik::Match3Core::LevelLimits {

struct Range {
  int min;
  int max;
};

inline constexpr std::size_t kTextBytes = 4 << 20;
inline constexpr Range kSide{1, 32};
inline constexpr Range kColors{1, 6};
inline constexpr Range kColor{0, 5};
inline constexpr Range kMoves{1, 99'999};
inline constexpr Range kGoalCount{-999'999, 999'999};
/// Hit points and countdowns.
inline constexpr Range kHealth{0, 9'999};
/// A timer bomb at 0 would lose the level at the first move.
inline constexpr Range kCountdown{1, kHealth.max};
inline constexpr Range kColorWeight{0, 100'000};
inline constexpr Range kChance{0, 1'000'000'000};
inline constexpr std::size_t kPortals = 2'048;
inline constexpr int kTutorialSteps = 999;
inline constexpr Range kRepeat{0, 100'000};
/// A stage of the refill script, with its repeats written out.
inline constexpr std::size_t kScriptBytes = 1 << 20;

/// For a number that may point off the board: it stays far off, but sums of such numbers cannot overflow.
constexpr int Tame(int number) {
  constexpr int kFar = 999'999;
  return std::clamp(number, -kFar, kFar);
}

/// These throw an `Error` that begins with `what`.
int RequireNumber(std::string_view value, std::string_view what);
int RequireNumber(std::string_view value, std::string_view what, Range range);

}  // namespace Zorvik::Match3Core::LevelLimits
