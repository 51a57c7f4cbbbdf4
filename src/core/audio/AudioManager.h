#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/audio/AudioType.h"
#include "core/audio/Sounds.h"
#include "core/singleton/SingletonComponent.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Strings.h"

namespace Engine {
class AudioSource;
}

namespace Zorvik {

/// Plays all music and effects. New music ends the old; effects overlap. A scene change throws the manager away.
class AudioManager final : public SingletonComponent<AudioManager> {
public:
  using Clip = std::shared_ptr<AudioClip>;

  /// With `wait`, nothing happens while the newest source of the type is still playing this clip.
  /// Gives the clip, or null when it is missing.
  Clip PlayAudio(std::string_view audioName, bool loop, bool wait);
  Clip PlayAudio(std::string_view audioName, AudioType type, bool loop, bool wait, float volume);
  void PlayAudio(const Clip& clip, AudioType type, bool loop, bool wait, bool isAutoDestroy, float volume);

  void DeleteAudio(AudioType type);
  /// Applies the player's switch to the live sources of exactly that type; music starts over.
  void ResetVolume(AudioType type);
  void Dispose();

  /// Oldest first.
  const std::vector<Ref<AudioSource>>& Sources(AudioType type);

private:
  void Start() override;
  void LateUpdate() override;
  Clip LoadClip(std::string_view audioName);
  bool IsNewestPlaying(AudioType type, const AudioClip& clip);

  std::vector<Ref<AudioSource>> sourceList_;
  std::map<AudioType, std::vector<Ref<AudioSource>>> sourceListDic_;
  StringMap<Clip> audioClipDic_;
};

}  // namespace Zorvik
