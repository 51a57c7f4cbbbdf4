#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Zorvik::Match3Core {

/// One jolt of a camera: pushed out from its rest position at a steady speed, then swung back along the tuning's curve.
class ShakeItem {
public:
  struct Strength {
    float amplitude = 0;
    float speed = 0;
    float maxRecoverTime = 0;
  };

  /// Puts the node at `startPos`, in the world, at once.
  ShakeItem(Ref<Node> trans, Vec3 startPos, Vec3 norDir, Strength strength, std::function<void()> onCompleted = {});

  void UpdatePos(float deltaTime);
  /// Stops where it is.
  void Dispose() { trans_ = nullptr; }

private:
  Ref<Node> trans_;
  Vec3 startPos_;
  Vec3 norDir_;
  Strength strength_;
  std::function<void()> onCompleted_;
  float pushed_ = 0;
  float recoverTime_ = 0;
};

}  // namespace Zorvik::Match3Core
