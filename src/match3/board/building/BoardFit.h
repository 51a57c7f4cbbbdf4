#pragma once

#include "core/Prelude.h"
#include "engine/base/Math.h"

namespace Zorvik::Match3Core {

struct LevelData;

/// Where the board and its backdrop stand on the screen. The layout is made for nine columns and nine rows: a smaller
/// board keeps that scale, one too large for it is shrunk, and either stands centred on its cells, which is where the
/// level's display leaves room for it.
namespace BoardFit {

/// The place of the grid at (0, 0), before the board is scaled.
Vec3 Origin(const LevelData& level);
float DrawScale(int rows, int columns);
/// Scales the node "Background" to the main camera's height.
void ChangeBGScale();

}  // namespace BoardFit
}  // namespace Zorvik::Match3Core
