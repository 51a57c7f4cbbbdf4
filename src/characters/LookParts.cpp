/*
 * Splits a row's `combine` at "|" and derives from each part the attachment to replace and the
 * sprite to put there.
 */
#include "characters/LookParts.h"

#include <fmt/format.h>

#include "core/config/LookRecords.h"
#include "engine/base/Strings.h"

namespace Zorvik {

namespace {
constexpr std::string_view kBagPrefix = "bag";
}

std::vector<std::string> CombineParts(std::string_view combine) {
  std::vector<std::string> parts;
  for (const std::string_view part : Split(combine, '|')) {
    if (!part.empty()) parts.emplace_back(part);
  }
  return parts;
}

std::vector<LookPart> LookParts(const AppearanceData& row) {
  std::vector<LookPart> parts;
  for (const std::string& part : CombineParts(row.combine)) {
    if (part.starts_with(kBagPrefix)) {
      // "girl_cloth" with "bag2" gives the attachment "girl_bag" and the sprite "girl_bag2".
      const std::string slot = ReplaceAll(row.slotName, "cloth", "");
      parts.push_back({slot + std::string(kBagPrefix), slot + part});
    } else {
      // "girl_cloth" of type 3 with "arm" gives "girl_cloth_arm" and "girl_cloth3_arm".
      parts.push_back({row.slotName + "_" + part, fmt::format("{}{}_{}", row.slotName, row.type, part)});
    }
  }
  return parts;
}

}  // namespace Zorvik
