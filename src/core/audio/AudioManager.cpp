/*
 * Turns each request into an audio source on its own node under the manager's node. PlayAudio
 * fetches the clip, sets up the source and puts it in two lists: sourceListDic_ keeps the live
 * sources by type, sourceList_ holds those waiting to start. LateUpdate starts the waiting ones
 * together at the end of the frame. Destroyed sources turn null in the lists and are erased before
 * use.
 */
#include "core/audio/AudioManager.h"

#include <ranges>

#include "core/save/CommonServerData.h"
#include "core/timer/Timer.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Log.h"

namespace Zorvik {
namespace {

constexpr std::string_view kSoundPath = "Sound/";
// With 30 requests in one frame, the first 21 start; LateUpdate clears the list, so the other 9
// are dropped, not put off.
constexpr int kMaxStartsPerFrame = 21;

bool IsSwitchedOn(AudioType type) {
  // Every type except bgm follows the sound switch.
  return type == AudioType::bgm ? CommonData().isOpenMusic : CommonData().isOpenSound;
}

}  // namespace

AudioManager::Clip AudioManager::PlayAudio(std::string_view audioName, bool loop, bool wait) {
  return PlayAudio(audioName, AudioType::sound, loop, wait, 1);
}

AudioManager::Clip AudioManager::PlayAudio(std::string_view audioName, AudioType type, bool loop, bool wait,
                                           float volume) {
  const Clip clip = LoadClip(audioName);
  PlayAudio(clip, type, loop, wait, true, volume);
  return clip;
}

void AudioManager::PlayAudio(const Clip& clip, AudioType type, bool loop, bool wait, bool isAutoDestroy, float volume) {
  if (!clip) return;
  if (type == AudioType::bgm) DeleteAudio(type);
  if (wait && IsNewestPlaying(type, *clip)) return;

  const Ref<AudioSource> source = Node::Create(EnumName(type), GetNode())->Add<AudioSource>();
  source->SetClip(clip);
  source->SetLoop(loop);
  // A switched-off type still gets its source, only silent, so that ResetVolume can make it heard
  // later.
  source->SetVolume(IsSwitchedOn(type) ? volume : 0);
  std::erase(sourceListDic_[type], nullptr);
  sourceListDic_[type].push_back(source);
  sourceList_.push_back(source);
  // Looping sources, and those with isAutoDestroy false, stay until DeleteAudio or the end of the
  // manager.
  if (!loop && isAutoDestroy) After(*source, clip->length, [source] { source->GetNode().Destroy(); });
}

void AudioManager::DeleteAudio(AudioType type) {
  for (const Ref<AudioSource>& source : Sources(type)) source->GetNode().Destroy();
}

void AudioManager::ResetVolume(AudioType type) {
  for (const Ref<AudioSource>& source : Sources(type)) {
    source->SetVolume(IsSwitchedOn(type) ? 1 : 0);
    if (type == AudioType::bgm) source->Rewind();
  }
}

void AudioManager::Dispose() {
  GetNode().Destroy();
}

// Gives the list itself, not a copy, so later calls change what the caller sees.
const std::vector<Ref<AudioSource>>& AudioManager::Sources(AudioType type) {
  std::erase(sourceListDic_[type], nullptr);
  return sourceListDic_[type];
}

void AudioManager::Start() {
  GetNode().SetName("AudioManager");
}

void AudioManager::LateUpdate() {
  std::erase(sourceList_, nullptr);
  for (const Ref<AudioSource>& source : sourceList_ | std::views::take(kMaxStartsPerFrame)) source->Play();
  sourceList_.clear();
}

AudioManager::Clip AudioManager::LoadClip(std::string_view audioName) {
  if (const auto known = audioClipDic_.find(audioName); known != audioClipDic_.end()) return known->second;
  const Clip clip = Resources::Load<AudioClip>(fmt::format("{}{}", kSoundPath, audioName));
  if (!clip) {
    Log::Warning("{} Audio加载失败", audioName);
    Diagnostics::ReportMissing("sound", audioName);
  }
  // A failed load is stored too, as null, so a missing clip is looked up and reported once in this
  // manager's life.
  return audioClipDic_.emplace(audioName, clip).first->second;
}

bool AudioManager::IsNewestPlaying(AudioType type, const AudioClip& clip) {
  const auto& sources = Sources(type);
  // PlayAudio appends, so the last source is the newest. Clips are compared by name.
  return !sources.empty() && sources.back()->IsPlaying() && sources.back()->Clip()->name == clip.name;
}

}  // namespace Zorvik
