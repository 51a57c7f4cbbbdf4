#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

/// How the driver runs the debug tools.
namespace Zorvik::DebugTools {

/// Adds the log hook and the log file to the driver's node, and the game's options to the debug panel.
void Attach(Node& driver);
/// The keyboard's turn in each frame of debug mode. Tab shows and hides the debug panel.
void Update();

}  // namespace Zorvik::DebugTools
