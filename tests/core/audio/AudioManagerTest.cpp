/*
 * Checks how AudioManager keeps its sources by AudioType, sets their volume from the music and
 * sound switches and removes effects that have ended. A new source takes its volume from the
 * switch as it starts. For one that already plays, the test changes the switch and then calls
 * ResetVolume for a type.
 */
#include "core/audio/AudioManager.h"

#include "core/save/CommonServerData.h"
#include "core/timer/TimerManager.h"
#include "engine/audio/AudioSource.h"
#include "support/engine/OfflineTest.h"

namespace Zorvik {
namespace {

class AudioManagerTest : public OfflineTest {
protected:
  // Asks for full volume, so a 0 read back from a source comes from its switch.
  static void Play(std::string name, AudioType type, bool wait = false) {
    const auto clip = std::make_shared<AudioClip>(AudioClip{std::move(name), 1});
    AudioManager::Instance().PlayAudio(clip, type, type == AudioType::bgm, wait, true, 1);
  }
  static auto Sources(AudioType type) { return AudioManager::Instance().Sources(type); }
};

TEST_F(AudioManagerTest, MusicIsExclusiveAndFollowsItsSwitch) {
  Play("hall", AudioType::bgm);
  Play("level", AudioType::bgm);
  Step(10);
  // The second piece replaces the first instead of playing beside it.
  ASSERT_EQ(Sources(AudioType::bgm).size(), 1u);
  const Ref<AudioSource> music = Sources(AudioType::bgm).front();
  EXPECT_EQ(music->Clip()->name, "level");
  // Switched off music still has a source, only a silent one, which gives ResetVolume something to
  // raise later.
  EXPECT_EQ(music->Volume(), 0);

  CommonData().isOpenMusic = true;
  AudioManager::Instance().ResetVolume(AudioType::bgm);
  EXPECT_EQ(music->Volume(), 1);
  // Ten frames have passed, yet the clip stands at 0, so the music is heard from its beginning.
  EXPECT_EQ(music->Position(), 0);
}

TEST_F(AudioManagerTest, EffectsWaitAreCappedEachFrameAndRemoveThemselves) {
  for (int i = 0; i < 2; ++i) Play("click", AudioType::sound, true);
  // Of 23 requests within one frame, 19 end up playing.
  for (int i = 0; i < 23; ++i) Play("pop", AudioType::sound_collect);
  Step();
  Play("click", AudioType::sound, true);
  EXPECT_EQ(Sources(AudioType::sound).size(), 2u);
  EXPECT_EQ(
      std::ranges::count_if(Sources(AudioType::sound_collect), [](const auto& source) { return source->IsPlaying(); }),
      19);

  // Only the timers are moved on and no frame is stepped, so the removal of ended effects has to
  // come from a timer.
  for (int i = 0; i < 2; ++i) TimerManager::Instance().Update(1, 1);
  EXPECT_EQ(AudioManager::Instance().GetNode().ChildCount(), 0);
  EXPECT_EQ(AudioManager::Instance().PlayAudio("no_such_sound", false, true), nullptr);
  ExpectProblems(0, 1);
}

TEST_F(AudioManagerTest, TheSoundSwitchReachesOnlyTheGenericEffectsThatPlay) {
  CommonData().isOpenSound = true;
  const auto clip = std::make_shared<AudioClip>(AudioClip{"combo", 5});
  AudioManager::Instance().PlayAudio(clip, AudioType::sound_combo1, false, false, true, 0.8f);
  Play("click", AudioType::sound);
  Step();
  const Ref<AudioSource> combo = Sources(AudioType::sound_combo1).front();
  const Ref<AudioSource> click = Sources(AudioType::sound).front();

  CommonData().isOpenSound = false;
  AudioManager::Instance().ResetVolume(AudioType::sound);
  EXPECT_EQ(click->Volume(), 0);
  // The combo has its own type, sound_combo1, so resetting the type sound leaves it at the 0.8 it
  // was started with.
  EXPECT_FLOAT_EQ(combo->Volume(), 0.8f);
  CommonData().isOpenSound = true;
  AudioManager::Instance().ResetVolume(AudioType::sound);
  EXPECT_EQ(click->Volume(), 1);
  EXPECT_FLOAT_EQ(combo->Volume(), 0.8f);

  CommonData().isOpenSound = false;
  Play("late", AudioType::sound_combo1);
  EXPECT_EQ(Sources(AudioType::sound_combo1).back()->Volume(), 0) << "a new effect starts silenced";
}

}  // namespace
}  // namespace Zorvik
