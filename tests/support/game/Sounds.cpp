/*
 * Counts the audio sources of one type whose clip has the given name.
 */
#include "support/game/Sounds.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace Drive {

int Playing(std::string_view clip, Zorvik::AudioType type) {
  return static_cast<int>(std::ranges::count_if(Zorvik::AudioManager::Instance().Sources(type),
                                                [clip](const Engine::Ref<Engine::AudioSource>& source) {
                                                  // A source may hold no clip, so that is tested
                                                  // before the name is read.
                                                  return source->Clip() && source->Clip()->name == clip;
                                                }));
}

}  // namespace Drive
