#pragma once

#include <cstdint>
#include <string_view>

namespace Zorvik {

/// A count as it loads from a save, brought within `lowest` to `highest`. Only a hand or a fault puts one outside,
/// and the log then names `place`, the file and the field, with the value found.
int SavedCount(std::string_view place, std::int64_t value, int lowest, int highest);

}  // namespace Zorvik
