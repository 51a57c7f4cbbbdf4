#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// The purchases asked of the store and not answered yet, oldest first. A store may answer one purchase twice, or
/// send an answer that no purchase asked for: only the first answer to a waiting purchase counts.
class WaitingPurchases {
public:
  void Add(std::string_view productId) { productIds_.emplace_back(productId); }
  /// Ends the oldest purchase of the answer's product, or the oldest of all for a failure that names none. False, and
  /// nothing ends, when no purchase waits for the answer.
  bool Settle(const PayAnswer& answer);
  bool IsWaiting(std::string_view productId) const;

private:
  std::vector<std::string> productIds_;
};

/// Counts a successful purchase, reports it and publishes it for the economy to grant. An unknown product counts too.
void BookPurchase(const std::string& productId);

}  // namespace Zorvik
