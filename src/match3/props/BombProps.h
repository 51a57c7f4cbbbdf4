#pragma once

#include "match3/props/Activation.h"

/// What a bomb does. For a pair, `isVertical` is the direction of the swap, and only chooses the effect.
namespace Zorvik::Match3Core::BombProps {

/// A bomb that a butterfly has brought also hits the grid that it lands on.
void TriggerSingleBomb(const Activation& bomb, bool canShake);
void TriggerDoubleBomb(const Activation& bomb, bool isVertical);
/// Three rows, and then three columns.
void TriggerBombLine(const Activation& bomb, bool isVertical);

}  // namespace Zorvik::Match3Core::BombProps
