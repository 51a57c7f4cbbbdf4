#pragma once

#include <cstdint>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace Zorvik {

/// Counts the frames, and in debug mode shows their rate and the memory in use.
class FpsComponent final : public Component {
public:
  /// Of the last full second, for whoever asks without holding the display.
  static int GetFps() { return fps_; }

private:
  void Update() override;
  void Draw();

  static inline int fps_ = 0;
  int frames_ = 0;
  float elapseTime_ = 0;
  /// Follows only large changes, so that it can be read.
  std::int64_t memory_ = 0;
};

}  // namespace Zorvik
