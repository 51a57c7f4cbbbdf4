/*
 * Plays the level's sounds and keeps the same one from being repeated too quickly. Each request
 * looks up when its key was last heard, is dropped if that was too recent, and otherwise plays and
 * stores the new time. General sounds are keyed by name and click sounds by cell type, in two
 * separate tables. Background music is not limited and loops.
 */
#include <array>

#include "core/audio/AudioManager.h"
#include "core/audio/Sounds.h"
#include "engine/platform/Random.h"
#include "engine/scene/Time.h"
#include "level/EliminateManager.h"
#include "match3/cells/CellType.h"

namespace Zorvik {
namespace {

constexpr float MAX_INTERVAL_PLAY_AUDIO_TIME = 0.05f;
constexpr float MAX_INTERVAL_PLAY_CLICK_SOUND_TIME = 0.5f;
constexpr std::array<std::string_view, 2> kBgmLst = {"music_match_0", "music_match_1"};

struct ClickSound {
  CellType cell;
  AudioType sound;
};

// Searched from the front by cell type, so a second entry for a cell would have no effect. Several
// cells may share one sound.
constexpr std::array kClickSounds = {
    ClickSound{CellType::egg, AudioType::sound_click_egg},
    ClickSound{CellType::luck, AudioType::sound_click_luck},
    ClickSound{CellType::timer_bomb, AudioType::sound_click_timer_bomb},
    ClickSound{CellType::collection1, AudioType::sound_click_drop},
    ClickSound{CellType::collection2, AudioType::sound_click_drop},
    ClickSound{CellType::stone, AudioType::sound_click_blocker},
    ClickSound{CellType::stone_rand, AudioType::sound_click_blocker},
    ClickSound{CellType::stone_oil, AudioType::sound_click_blocker},
    ClickSound{CellType::color_stone, AudioType::sound_click_blocker},
    ClickSound{CellType::chocolate_machine, AudioType::sound_click_blocker},
    ClickSound{CellType::pie_bomb1, AudioType::sound_click_pie_bomb1},
    ClickSound{CellType::pie_bomb2, AudioType::sound_click_pie_bomb1},
    ClickSound{CellType::energy_bomb, AudioType::sound_click_energy_bomb},
    ClickSound{CellType::firefly, AudioType::sound_click_firefly},
    ClickSound{CellType::factory, AudioType::sound_click_factory},
    ClickSound{CellType::hard_stone, AudioType::sound_click_hard_stone},
    ClickSound{CellType::mushroom, AudioType::sound_click_mushroom},
    ClickSound{CellType::lotus, AudioType::sound_click_lotus},
    ClickSound{CellType::bigstone, AudioType::sound_click_big_stone},
    ClickSound{CellType::covering, AudioType::sound_click_covering},
    ClickSound{CellType::chocolate, AudioType::sound_click_chocolate},
    ClickSound{CellType::move_stone, AudioType::sound_click_move_stone},
    ClickSound{CellType::hard_move_stone, AudioType::sound_click_hard_move_stone},
    ClickSound{CellType::move_static_stone, AudioType::sound_click_move_static_stone},
    ClickSound{CellType::move_static_stone_rand, AudioType::sound_click_move_static_stone},
    ClickSound{CellType::bottle, AudioType::sound_click_bottle},
    ClickSound{CellType::lock_chain, AudioType::sound_click_lock},
    ClickSound{CellType::oil, AudioType::sound_click_oil},
    ClickSound{CellType::moveoil, AudioType::sound_click_moveoil},
};

float Now() {
  return static_cast<float>(Time::Now());
}

/// Whether a sound last heard at `last` may play again.
bool IsDue(const float* last, float interval) {
  // A sound never heard is due at once. The comparison is strict: a gap of exactly the interval is
  // still too short.
  return !last || Now() - *last > interval;
}

}  // namespace

void EliminateManager::PlayAudio(AudioType type) {
  // The enumerator's name doubles as the audio name, so the two must match. The -1 selects the
  // default interval.
  PlayAudio(EnumName(type), type, false, false, -1);
}

void EliminateManager::PlayAudio(std::string_view audioName, AudioType type, bool loop, bool wait,
                                 float customMaxIntervalPlayTime) {
  // Zero and negative values both mean the default, so passing 0 does not switch the limit off.
  const float interval = customMaxIntervalPlayTime > 0 ? customMaxIntervalPlayTime : MAX_INTERVAL_PLAY_AUDIO_TIME;
  const std::string name(audioName);
  // Only the name counts, not the type or the loop flag. A sound played at 10.00 is refused at
  // 10.04 and plays again at 10.06.
  if (!IsDue(audioPlayTimeDict_.Find(name), interval)) return;
  AudioManager::Instance().PlayAudio(name, type, loop, wait, 1);
  // The time is stored only when the sound plays. If refused requests renewed it, a steady stream
  // of them would keep the sound silent.
  audioPlayTimeDict_[name] = Now();
}

void EliminateManager::PlayClickSound(CellType cellType) {
  const auto found = std::ranges::find(kClickSounds, cellType, &ClickSound::cell);
  // A cell without an entry is silent by design of the table and leaves no time behind.
  if (found == kClickSounds.end()) return;
  // The key is the cell, not its sound: collection1 and collection2 share a sound, yet clicking
  // one does not hold back the other.
  const int key = ToInt(cellType);
  if (!IsDue(audioPlayClickSoundDict_.Find(key), MAX_INTERVAL_PLAY_CLICK_SOUND_TIME)) return;
  // Goes straight to the audio manager, so the general limit by name is neither tested nor
  // updated.
  AudioManager::Instance().PlayAudio(EnumName(found->sound), found->sound, false, false, 1);
  audioPlayClickSoundDict_[key] = Now();
}

void EliminateManager::PlayRandomBgm() {
  // The array's size serves as the upper bound, which Range must leave out for the index to fit.
  PlayBgm(kBgmLst[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kBgmLst.size())))]);
}

void EliminateManager::PlayBgm(std::string_view name) {
  AudioManager::Instance().PlayAudio(name, AudioType::bgm, true, false, 1);
}

}  // namespace Zorvik
