/*
 * Folds and unfolds a list of hall entries: Toggle only flips the state, and Apply then shows or
 * hides each entry by its place.
 */
#include "ui/hall/HallColumn.h"

#include <algorithm>

namespace Zorvik::UI {

void HallColumn::SetVideoEntry(const Ref<Node>& entry, const Ref<Node>& rewardIcon) {
  video_ = entry;
  rewardIcon_ = rewardIcon;
}

void HallColumn::Apply(bool hasVideo) const {
  for (const Ref<Node>& entry : entries_) ApplyTo(entry, hasVideo);
}

void HallColumn::ApplyToVideo(bool hasVideo) const {
  if (std::ranges::find(entries_, video_) != entries_.end()) ApplyTo(video_, hasVideo);
}

void HallColumn::ApplyTo(const Ref<Node>& entry, bool hasVideo) const {
  if (!entry) return;
  const bool isInSight = isOpen_ || IsAlwaysShown(entry);
  if (entry == video_) {
    // A video gift without a video to give would lead nowhere.
    entry->SetActive(hasVideo && isInSight);
    if (rewardIcon_) rewardIcon_->SetActive(hasVideo && isInSight);
  } else {
    entry->SetActive(isInSight);
  }
}

// Places count from 0, so the third entry hides when folded. An entry listed at places 1 and 2
// goes by 1 and stays in sight.
bool HallColumn::IsAlwaysShown(const Ref<Node>& entry) const {
  const auto first = std::ranges::find(entries_, entry);
  return first - entries_.begin() < kAlwaysShown;
}

}  // namespace Zorvik::UI
