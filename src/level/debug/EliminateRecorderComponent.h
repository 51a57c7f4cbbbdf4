#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "progress/recorders/RecorderType.h"

namespace Zorvik {

/// One line of the level's debug panels, and where it stands in pixels from the screen's top left.
struct DebugLabel {
  std::string text;
  Rect rect;
};

/// A debug overlay for the level's scene: the recorders that have counted something, the board's input and the
/// touches on the screen. It shows nothing unless `showPanels` is set, and then writes them into the `Text` on its
/// node.
class EliminateRecorderComponent final : public Component {
public:
  static constexpr float WIDTH = 350.0f;
  static constexpr float HEIGHT = 25.0f;

  /// One line for each recorder with a count above 0, in the order of the kinds.
  std::vector<DebugLabel> Graw() const;
  /// Empty when the recorder is missing or has counted nothing.
  static std::optional<DebugLabel> GrawRecord(float x, float y, RecorderType type);
  /// Empty while no level runs.
  static std::vector<DebugLabel> DrawInputInfo();
  /// Empty while no level runs or nothing touches the screen.
  static std::vector<DebugLabel> DrawTouchInfo();

  void Describe(Fields& fields) override;

  bool showPanels = false;

private:
  void LateUpdate() override;
};

}  // namespace Zorvik
