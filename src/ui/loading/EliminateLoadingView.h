#pragma once

#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

ENGINE_ENUM(EliminateLoadingType, Eliminate_level, Hall_view, Garderobe_Exit, EliminateToGarderobe);

class EliminateLoadingView final : public BaseWindow {
public:
  void StartLoading(EliminateLoadingType type);
};

}  // namespace Zorvik::UI
