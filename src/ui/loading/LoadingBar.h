#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Zorvik::UI {

/// A bar with its percentage, counted in steps.
class LoadingBar {
public:
  static constexpr int kFill = -1;

  /// Finds "slider" and "sliderText" under the node, and shows 0%.
  void Bind(Node& root);
  void SetTotal(int totalCount) { totalCount_ = totalCount; }
  /// By so many steps, or to the end for `kFill`. With no total, any step fills it.
  void Advance(int steps);

private:
  void Show(float ratio) const;

  Ref<Slider> slider_;
  Ref<Text> sliderText_;
  int currentCompleteIndex_ = 0;
  int totalCount_ = 0;
};

}  // namespace Zorvik::UI
