#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace Drive {

/// The words after a command's name, taken from left to right. Double quotes keep spaces within one word.
/// A word that is absent or of the wrong kind throws an `Error`.
class Arguments {
public:
  explicit Arguments(std::string_view text);

  bool IsEmpty() const { return rest_.empty(); }

  std::string Word();
  int Int();
  double Number();
  /// Not negative.
  float Seconds();
  /// X and Y from the top left, as a point of the screen.
  Engine::Vec2 Point();
  /// All that is left, as it stands.
  std::string Rest();

  int IntOr(int fallback) { return IsEmpty() ? fallback : Int(); }

private:
  std::string_view rest_;
};

/// The line up to a `#` that starts a word outside quotes, without the space around it.
std::string_view WithoutComment(std::string_view line);

}  // namespace Drive
