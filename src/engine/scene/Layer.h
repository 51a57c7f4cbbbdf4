#pragma once

#include <cstdint>

#include "engine/base/Enum.h"

namespace Engine {

/// Decides which cameras see a node.
ENGINE_ENUM(Layer, Default = 0, UI = 5, Model = 8, Effect = 9, Background = 10);

constexpr std::uint32_t LayerBit(Layer layer) {
  return 1u << ToInt(layer);
}

}  // namespace Engine
