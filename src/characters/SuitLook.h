#pragma once

#include "characters/ApprearancePos.h"

namespace Zorvik {

struct SuitData;

/// What wearing a suit changes: its cloth, and its skin and hair only where the row names one (not 0). An outfit of
/// the books names none, so that choosing it keeps the complexion and the hairstyle the player picked.
Look SuitLook(const SuitData& suit);

}  // namespace Zorvik
