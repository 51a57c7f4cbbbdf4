/*
 * Clamps a loaded count while it still has 64 bits, so a huge value lands on a bound instead of
 * wrapping.
 */
#include "core/save/SavedCount.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Zorvik {

int SavedCount(std::string_view place, std::int64_t value, int lowest, int highest) {
  const int count = static_cast<int>(std::clamp<std::int64_t>(value, lowest, highest));
  if (count != value) Engine::Log::Warning("{}: {} is out of {} to {}; it is {}", place, value, lowest, highest, count);
  return count;
}

}  // namespace Zorvik
