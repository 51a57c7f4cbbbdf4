#pragma once

namespace Zorvik {

/// Pays for every look of the wardrobe's cart in diamonds, one payment a look. The payments are added up first: when
/// the diamonds do not cover them nothing is charged, and the item service shows its shortage tip and the shop.
/// Recording the looks as owned is the caller's, once this answers true.
bool PayForCart();

}  // namespace Zorvik
