/*
 * Keeps a list of clips and plays one by name through `ClipRunner`, which holds the playback
 * itself. Clips come from the `clips` field, from `clip` children of the element or from
 * `AddClip`. `Play` and `Length` look them up through `GetClip`, which reports a missing name,
 * while `HasClip` asks quietly.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Clip.h"
#include "engine/assets/Assets.h"
#include "engine/base/Diagnostics.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {

const RegisterComponent<ClipPlayer> kRegistration("ClipPlayer");

}  // namespace

void ClipPlayer::Describe(Fields& fields) {
  ClipRunner::Describe(fields);
  fields("clips", clips_);
}

void ClipPlayer::LoadData(const XmlElement& element) {
  for (const XmlElement& child : element.children) {
    if (!IsComponentData(child)) continue;
    if (child.tag != "clip") child.Fail("should be a clip");
    AddClip(Clip::FromXml(child));
  }
  // The `clips` field may hold nulls, which must go before the loop below dereferences each entry.
  std::erase(clips_, nullptr);
  for (const auto& clip : clips_) Check(*clip);
}

void ClipPlayer::OnEnable() {
  // A clip that was only paused is still current and carries on. Switching the node off has
  // cleared it, so the start clip plays again.
  if (!CurrentClip() && !StartName().empty()) Play(StartName());
}

void ClipPlayer::AddClip(std::shared_ptr<Clip> clip) {
  if (!clip) return;
  if (const auto earlier = FindClip(clip->name)) {
    // Replaced in its place, so the clip that an empty name selects stays first.
    std::ranges::replace(clips_, earlier, clip);
  } else {
    clips_.push_back(std::move(clip));
  }
}

bool ClipPlayer::Play(std::string_view name) {
  const auto clip = GetClip(name);
  if (clip) Run(clip);
  return clip != nullptr;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return IsPlaying() && CurrentClip()->name == name;
}

float ClipPlayer::Length(std::string_view name) const {
  const auto clip = GetClip(name);
  return clip ? clip->length : 0;
}

std::shared_ptr<Clip> ClipPlayer::FindClip(std::string_view name) const {
  const auto found =
      std::ranges::find_if(clips_, [&](const auto& clip) { return clip && (name.empty() || clip->name == name); });
  return found == clips_.end() ? nullptr : *found;
}

std::shared_ptr<Clip> ClipPlayer::GetClip(std::string_view name) const {
  auto clip = FindClip(name);
  if (!clip) Diagnostics::ReportMissing("clip", fmt::format("{} on {}", name, GetNode().Path()));
  return clip;
}

}  // namespace Engine
