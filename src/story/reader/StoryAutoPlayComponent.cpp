/*
 * Counts frame time while auto-play is on and the reader's line is typed out; past one second it
 * taps for the player, if the line is a plain one.
 */
#include "story/reader/StoryAutoPlayComponent.h"

#include "engine/scene/Time.h"
#include "story/model/BookNode.h"
#include "story/reader/StoryView.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<StoryAutoPlayComponent> kRegistration("StoryAutoPlayComponent");

}  // namespace

void StoryAutoPlayComponent::Update() {
  const Ref<StoryView> view = GetNode().Get<StoryView>();
  if (!isAutoPlay || !view || !view->IsTalkingOver()) return;
  curTime_ += Time::Delta();
  if (curTime_ <= kIntervalTime) return;
  // Cleared even when a choice waits, so the check returns about once a second.
  curTime_ = 0;
  // Choices, looks and names wait for the player.
  const auto& node = view->CurrentNode();
  if (node && node->m_data.optionType == StoryModel::OptionType::None) view->OnBgClick();
}

}  // namespace Zorvik::UI
