#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"

namespace Zorvik {

/// What the choice of the hall's banners needs to know of the player.
struct BannerAudience {
  /// From the story model and the pay ledger. With no current book, `bookId` is 0.
  static BannerAudience Current();

  int bookId = 0;
  int chapter = 0;
  std::function<bool(const std::string& nodeKey)> hasReadNode;
  std::function<bool(const std::string& payPoint)> hasPaid;
  std::function<bool(int bookId)> hasReadBook;
};

}  // namespace Zorvik
