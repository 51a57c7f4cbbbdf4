#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace Engine {

class Node;

/// A lasting node of that name with a camera and a canvas of its own, drawn and touched over all of the game's.
/// Gives the canvas's node. Of several, each needs its own `rank`, and the highest is on top.
Ref<Node> CreateTopCanvas(std::string name, int rank);

}  // namespace Engine
