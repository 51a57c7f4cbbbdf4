#pragma once

#include <vector>

#include "engine/json/JsonValue.h"

namespace Drive {

/// What the frames have cost.
class FrameLog {
public:
  /// These do the work, and time it.
  void Step(float seconds);
  void Draw();

  /// The figures since the last call.
  Engine::JsonValue Take();

private:
  std::vector<float> updateMs_;
  std::vector<float> drawMs_;
  int mostDrawCalls_ = 0;
};

}  // namespace Drive
