#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/Prelude.h"

namespace Zorvik {

/// One value of a reported event, kept as text. An enum gives its name.
struct EventArg {
  template <class T>
  requires fmt::is_formattable<T>::value EventArg(const T& value) : text(fmt::format("{}", value)) {}

  std::string text;
};

/// Written in place: `{amount, "Hammer", ItemChangeReason::ShopBuy}`.
using EventArgs = std::vector<EventArg>;

}  // namespace Zorvik
