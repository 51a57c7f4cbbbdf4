/*
 * Checks that sources keep time, and that the mixer blends, limits and ends voices, without a
 * sound device. Tone makes a real file with the sox program, which must be installed. Start hands
 * a voice to the mixer, and PeakOfNext mixes a stretch of sound and measures it. Mixing is what
 * moves voices on, so calls whose result is ignored serve to skip ahead.
 */
#include "engine/assets/AssetSource.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Files.h"
#include "engine/scene/Time.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class AudioTest : public EngineTest {
protected:
  // The mixer is shared by the whole program, so it is closed after each test.
  ~AudioTest() override { Mixer::Close(); }

  /// Half a second at half of full scale, in a format that the mixer has to convert.
  static std::shared_ptr<AudioClip> Tone() {
    const Files::TemporaryFolder folder;
    const Files::Path file = folder.GetPath() / "tone.ogg";
    EXPECT_EQ(std::system(fmt::format("sox -n -r 22050 -c 1 '{}' synth 0.5 sine 440 vol 0.5", file.string()).c_str()),
              0);
    return AudioClip::Load(AssetSource::FromBytes("tone", Files::Read(file).value()));
  }

  static std::shared_ptr<Voice> Start(std::shared_ptr<AudioClip> clip, bool isLooping, float volume) {
    auto voice = std::make_shared<Voice>(std::move(clip), isLooping, volume);
    Mixer::Add(voice);
    return voice;
  }

  static float PeakOfNext(float seconds) {
    std::vector<float> block(Voice::kChannels * RoundToInt(seconds * Voice::kSampleRate));
    Mixer::Mix(block);
    return std::ranges::max(block);
  }
};

TEST_F(AudioTest, ASourceKeepsTimeWithNoDeviceAndAtTimeScaleZero) {
  Time::SetScale(0);
  const auto source = Node::Create("sound")->Add<AudioSource>();
  source->SetClip(Tone());
  EXPECT_FLOAT_EQ(source->Clip()->length, 0.5f);
  source->Play();
  Wait(0.4f);
  // Without the rewind, the half second clip would have ended during the second wait. With it, 0.4
  // is still playing and 0.55 is over.
  source->Rewind();
  Wait(0.4f);
  EXPECT_TRUE(source->IsPlaying());
  Wait(0.15f);
  EXPECT_FALSE(source->IsPlaying());

  source->SetLoop(true);
  source->Play();
  Wait(2);
  EXPECT_TRUE(source->IsPlaying());
  source->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, VoicesEndLoopAndStop) {
  const auto tone = Tone();
  const auto loop = Start(tone, true, 0.2f);
  Start(tone, false, 1);
  PeakOfNext(0.4f);
  // Both voices sound at half scale: 0.5 * 0.2 + 0.5 * 1 = 0.6. Later only the loop is left, at
  // 0.1.
  EXPECT_NEAR(PeakOfNext(0.05f), 0.6f, 0.05f);
  PeakOfNext(0.7f);
  EXPECT_NEAR(PeakOfNext(0.1f), 0.1f, 0.02f);
  loop->Stop();
  // Leaves a short moment for the voice to die away before silence is demanded.
  PeakOfNext(0.02f);
  EXPECT_EQ(PeakOfNext(0.1f), 0);
}

TEST_F(AudioTest, ABurstDoesNotClip) {
  const auto tone = Tone();
  // Added up plainly, these would peak at 21 * 0.5 = 10.5.
  for (int i = 0; i < 21; ++i) Start(tone, false, 1);
  EXPECT_NEAR(PeakOfNext(0.3f), 1, 1e-4f);
}

TEST_F(AudioTest, ADamagedFileIsRefusedOrFallsSilent) {
  const auto tone = Tone();
  for (const std::size_t size : {0, 20, 60, 500}) {
    EXPECT_THROW(AudioClip::Load(AssetSource::FromBytes("cut", tone->ogg.substr(0, size))), Error) << size;
  }
  // Damages the sound after loading, with its length unchanged. The voice meets this only while
  // playing, and must end although it loops.
  tone->ogg.replace(200, 50, 50, 'x');
  const auto voice = Start(tone, true, 1);
  EXPECT_EQ(PeakOfNext(0.1f), 0);
  EXPECT_TRUE(voice->IsFinished());
}

}  // namespace
}  // namespace Engine
