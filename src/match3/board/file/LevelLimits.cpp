/*
 * Turns a field of a level file into an int, or throws an Error that names the field; the overload
 * with a range first calls the plain one and then checks the bounds.
 */
#include "match3/board/file/LevelLimits.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "match3/board/file/ConfigReader.h"

namespace Zorvik::Match3Core::LevelLimits {
namespace {

constexpr std::size_t kLongestQuote = 40;

}  // namespace

int RequireNumber(std::string_view value, std::string_view what) {
  if (const auto number = ConfigReader::ToNumber(value)) return *number;
  if (Trim(value).empty()) throw Error("{}: a number is missing", what);
  throw Error("{}: \"{}\" is not a number", what, Trim(value).substr(0, kLongestQuote));
}

int RequireNumber(std::string_view value, std::string_view what, Range range) {
  const int number = RequireNumber(value, what);
  // Both bounds are allowed: kSide takes 1 and 32 and refuses 0 and 33.
  if (number < range.min || number > range.max) {
    throw Error("{}: {} is not between {} and {}", what, number, range.min, range.max);
  }
  return number;
}

}  // namespace Zorvik::Match3Core::LevelLimits
