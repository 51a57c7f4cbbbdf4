#pragma once

#include "engine/base/Ref.h"
#include "match3/board/GridPosition.h"
#include "match3/cells/CellType.h"
#include "match3/cells/ColorType.h"
#include "match3/props/effects/EffectObject.h"

/// What the player sees of a same-colour piece at work. None of it touches the board.
namespace Zorvik::Match3Core::SameEffects {

/// A ray without a colour draws one for itself.
void LaunchRay(GridPosition from, GridPosition to, ColorType color);

// A mark stays until it is returned.
/// Makes the piece there glow and tremble.
Ref<EffectObject> MarkPiece(GridPosition target);
/// Shows the special piece that is about to stand there.
Ref<EffectObject> MarkNewProp(GridPosition target, CellType type);
/// Ignores an empty handle.
void Return(const Ref<EffectObject>& effect);

/// The two pieces of a pair, which have left the board, circle each other until they burst at `centre`.
void DancePair(GridPosition first, GridPosition second, Vec3 centre);

}  // namespace Zorvik::Match3Core::SameEffects
