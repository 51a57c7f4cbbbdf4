/*
 * Turns a suit's row into a look; the cloth entry is set unconditionally, even when it is 0.
 */
#include "characters/SuitLook.h"

#include "core/config/LookRecords.h"

namespace Zorvik {

Look SuitLook(const SuitData& suit) {
  Look look;
  if (suit.skin != 0) look[ApprearancePos::Skin] = suit.skin;
  if (suit.hair != 0) look[ApprearancePos::Hair] = suit.hair;
  look[ApprearancePos::Cloth] = suit.cloth;
  return look;
}

}  // namespace Zorvik
