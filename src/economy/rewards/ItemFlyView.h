#pragma once

#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

class ItemFlyView final : public BaseWindow {
public:
  void Fly(int itemId, Vec3 startPos, Vec3 targetPos, float scale, Owner owner, std::function<void()> onComplate);
  void Fly(int itemId, Vec3 startPos, float scale, Owner owner, std::function<void()> onComplate);
};

}  // namespace Zorvik::UI
