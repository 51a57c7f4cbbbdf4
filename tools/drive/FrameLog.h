#pragma once

#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/render/Graphics.h"

namespace Drive {

/// What the frames have cost.
class FrameLog {
public:
  /// These do the work, and time it.
  void Step(float seconds);
  void Draw();

  /// The figures since the last call.
  Engine::JsonValue Take();
  /// The calls of the frame with the most since the last `Take`, with what set each apart.
  Engine::JsonValue WorstCalls() const;

private:
  std::vector<float> updateMs_;
  std::vector<float> drawMs_;
  int mostDrawCalls_ = 0;
  std::vector<Engine::Graphics::DrawCall> worstCalls_;
};

}  // namespace Drive
