#pragma once

#include <cstdint>

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace Zorvik {

/// Counts the frames, and in debug mode shows their rate and the memory in use.
class FpsComponent final : public Component {
public:
  /// Of the last full second.
  int GetFps() const { return fps_; }

private:
  void Update() override;
  void Draw();

  int fps_ = 0;
  int frames_ = 0;
  float elapseTime_ = 0;
  /// Follows only large changes, so that it can be read.
  std::int64_t memory_ = 0;
};

}  // namespace Zorvik
