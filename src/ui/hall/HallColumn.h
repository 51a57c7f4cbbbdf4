#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Zorvik::UI {

/// The foldable column on the right of the hall. Folded, it keeps its first two entries in sight; the video gift
/// shows only while a video is on offer.
class HallColumn {
public:
  /// An entry may come more than once; its first place decides.
  void Add(const Ref<Node>& entry) { entries_.push_back(entry); }
  void SetVideoEntry(const Ref<Node>& entry, const Ref<Node>& rewardIcon);
  void Toggle() { isOpen_ = !isOpen_; }
  bool IsOpen() const { return isOpen_; }
  /// Entries that have gone are skipped.
  void Apply(bool hasVideo) const;
  /// The same for the video gift alone.
  void ApplyToVideo(bool hasVideo) const;

private:
  void ApplyTo(const Ref<Node>& entry, bool hasVideo) const;

  static constexpr int kAlwaysShown = 2;

  bool IsAlwaysShown(const Ref<Node>& entry) const;

  std::vector<Ref<Node>> entries_;
  Ref<Node> video_;
  Ref<Node> rewardIcon_;
  bool isOpen_ = false;
};

}  // namespace Zorvik::UI
