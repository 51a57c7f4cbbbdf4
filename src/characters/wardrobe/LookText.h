#pragma once

#include <string>

#include "core/config/LookRecords.h"

namespace Zorvik {

/// A look's price or discount as its shortest decimal text.
std::string LookNumber(float value);
/// What a look's payment is tracked with: model, position and type joined with "_".
std::string LookPaymentNote(const AppearanceInfoData& row);

}  // namespace Zorvik
