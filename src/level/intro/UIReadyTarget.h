#pragma once

#include <vector>

#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

class UITargetItem;

/// Shows the goals over the board, then opens play on a fixed timeline and closes itself.
class UIReadyTarget final : public BaseWindow {
public:
  void AutoClose();
  void DisposeTargetItem();

protected:
  void Init() override;
  void OnShow() override;

private:
  std::vector<Ref<UITargetItem>> itemList_;
};

}  // namespace Zorvik::UI
