#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Zorvik {

/// The video asked of the native layer and not answered yet. A layer that never answers would keep the player behind
/// the wait overlay for good: after `kLongestWait` seconds the video counts as not watched, and an answer that comes
/// after that counts for nothing.
class WaitingVideo {
public:
  static constexpr double kLongestWait = 20;

  void Start(std::string_view page, double now) {
    page_ = page;
    deadline_ = now + kLongestWait;
  }
  /// The page of a video whose wait has run out by `now`, once; the wait is then over.
  std::optional<std::string> TakeExpired(double now) {
    if (!page_ || now < deadline_) return std::nullopt;
    return std::exchange(page_, std::nullopt);
  }
  /// Ends the wait for an answer; false when no video was waiting for one.
  bool Settle() { return std::exchange(page_, std::nullopt).has_value(); }

private:
  std::optional<std::string> page_;
  double deadline_ = 0;
};

}  // namespace Zorvik
