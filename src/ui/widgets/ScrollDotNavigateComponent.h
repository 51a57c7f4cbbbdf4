#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Engine {
class ScrollRect;
}

namespace Zorvik::UI {

/// Keeps under its node one copy of the dot `toggle` for each page of `scrollRect`. The dot itself stands elsewhere.
class ScrollDotNavigateComponent final : public Component {
public:
  void InitToggleGroup();
  void UpdtaToggleItem();
  /// Lights that dot alone.
  void SetToggle(int index);

  void Describe(Fields& fields) override;

private:
  void Update() override { UpdtaToggleItem(); }

  Ref<ScrollRect> scrollRect_;
  Ref<Node> toggle_;
  int lastIndex_ = -1;
};

}  // namespace Zorvik::UI
