#pragma once

#include "match3/props/Activation.h"

/// A butterfly piece hits its neighbours and sends butterflies to grids that serve the level's goals.
/// A target is reserved from the take-off until it has been hit.
namespace Zorvik::Match3Core::ButterflyProps {

void TriggerButterfly(const Activation& piece);
/// It hits all eight neighbours, and sends three.
void TriggerDoubleButterfly(const Activation& piece);
/// It sends two, of which one carries the line or the bomb and sets it off where it lands.
void TriggerButterflyWithPropNotButterflyAndSame(const Activation& piece, CellType load);

}  // namespace Zorvik::Match3Core::ButterflyProps
