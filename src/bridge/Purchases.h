#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace Zorvik {

/// What the store says of a payment.
struct PayAnswer {
  /// From "code,productId"; nothing for any other text.
  static std::optional<PayAnswer> Parse(std::string_view text);

  bool IsSuccess() const { return code == 0; }

  int code = 0;
  std::string productId;
};

/// Counts a successful purchase, reports it and publishes it for the economy to grant. An unknown product counts too.
void BookPurchase(const std::string& productId);

}  // namespace Zorvik
