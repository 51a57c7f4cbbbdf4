#pragma once

#include <string>

#include "bridge/desktop/NativeSheet.h"

namespace Zorvik {

struct GoodData;

/// Asks the player to confirm a test purchase, for which nothing is charged.
class PurchaseSheet final : public NativeSheet {
public:
  static std::string PriceOf(const GoodData& good);

  void SetGood(const GoodData& good);

private:
  void Awake() override;
};

}  // namespace Zorvik
