/*
 * Builds look texts; the payment note takes the role name current at the call, since the row
 * supplies none.
 */
#include "characters/wardrobe/LookText.h"

#include <fmt/format.h>

#include "characters/wardrobe/GarderobeManager.h"

namespace Zorvik {

std::string LookNumber(float value) {
  return fmt::format("{}", value);
}

std::string LookPaymentNote(const AppearanceInfoData& row) {
  return fmt::format("{}_{}_{}", GarderobeManager::Instance().curRoleName, row.position, row.type);
}

}  // namespace Zorvik
