#pragma once

#include <string_view>

#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

/// Tells the player that a purchase did not go through. Nothing was granted or changed.
class PayFailPopView final : public BaseWindow {
public:
  /// Shows it, or reuses the one that is shown, with the picture of the offer that sells the product.
  static void Open(std::string_view productId);
  void InitView(std::string_view productId);

protected:
  void Init() override;
};

}  // namespace Zorvik::UI
