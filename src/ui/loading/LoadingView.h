#pragma once

#include "characters/wardrobe/EnterType.h"
#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

class LoadingView final : public BaseWindow {
public:
  void StartLoadGame();
  void StartLoadBook(int bookId);
  void SetNodeInfo(int chapter, int paragraph, int nodeNumber);
  void StartLoadGarderobe(EnterType et);
};

}  // namespace Zorvik::UI
