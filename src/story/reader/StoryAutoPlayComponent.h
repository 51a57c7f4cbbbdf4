#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Zorvik::UI {

class StoryView;

/// Taps the reader's scene by itself a while after each plain line has been typed out.
class StoryAutoPlayComponent final : public Component {
public:
  static constexpr float kIntervalTime = 1;

  bool isAutoPlay = false;

private:
  void Update() override;

  float curTime_ = 0;
};

}  // namespace Zorvik::UI
