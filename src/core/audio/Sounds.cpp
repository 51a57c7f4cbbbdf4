/*
 * Shortens the common AudioManager calls: effects go out unlooped, while music goes out as bgm
 * without waiting, so asking for the same piece starts it again.
 */
#include "core/audio/Sounds.h"

#include "core/audio/AudioManager.h"

namespace Zorvik {

void PlaySound(std::string_view name, bool wait) {
  AudioManager::Instance().PlayAudio(name, false, wait);
}

void PlaySound(AudioType type, bool wait, float volume) {
  AudioManager::Instance().PlayAudio(EnumName(type), type, false, wait, volume);
}

void PlayClick() {
  PlaySound("sound_click");
}

void PlayMusic(std::string_view name, bool loop) {
  AudioManager::Instance().PlayAudio(name, AudioType::bgm, loop, false, 1);
}

}  // namespace Zorvik
