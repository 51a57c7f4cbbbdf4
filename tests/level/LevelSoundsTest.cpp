/*
 * Checks, by counting the sources that AudioManager lists for a sound type, that a repeated
 * request is dropped until an interval has passed. One test hands the interval straight to
 * PlayAudio, the other goes through PlayClickSound, which picks the sound from the cell type. Time
 * moves only by stepping frames, so the frame counts decide what is heard.
 */
#include "core/audio/AudioManager.h"
#include "level/EliminateManager.h"
#include "match3/cells/CellType.h"
#include "support/game/ServicesTest.h"

namespace Zorvik {
namespace {

class LevelSoundsTest : public Drive::ServicesTest {
protected:
  void SetUp() override { Launch(); }
  static EliminateManager& Levels() { return EliminateManager::Instance(); }
  static std::size_t Heard(AudioType type) { return AudioManager::Instance().Sources(type).size(); }
};

TEST_F(LevelSoundsTest, ASoundNameIsDroppedUntilMoreThanItsIntervalHasPassed) {
  struct Case {
    float interval;
    int framesTooSoon;
    int framesLater;
  };
  // Frames of 1/60 s: 2 and 4 frames around the usual 0.05 s, 11 and 13 around 0.2 s.
  for (const auto [interval, tooSoon, later] : {Case{-1, 2, 4}, Case{0.2f, 11, 13}}) {
    SCOPED_TRACE(interval);
    const auto play = [interval] {
      Levels().PlayAudio("sound_click_blocker", AudioType::sound_click_blocker, false, false, interval);
    };
    const std::size_t before = Heard(AudioType::sound_click_blocker);
    play();
    Step(tooSoon);
    play();
    EXPECT_EQ(Heard(AudioType::sound_click_blocker), before + 1);
    // Frames count from the first play: for 0.2 s, 11 frames make 0.183 s and these 2 more make
    // 0.217 s. The dropped request must therefore not restart the interval.
    Step(later - tooSoon);
    play();
    EXPECT_EQ(Heard(AudioType::sound_click_blocker), before + 2);
    // One second of rest lets the interval run out before the next case plays the same name.
    Step(60);
  }
}

TEST_F(LevelSoundsTest, EachKindOfObstacleTapsAtMostTwiceASecond) {
  Levels().PlayClickSound(CellType::stone);
  Levels().PlayClickSound(CellType::lotus);
  Step(24);
  Levels().PlayClickSound(CellType::stone);
  Levels().PlayClickSound(CellType::color_stone);
  // Stone and color_stone share this sound type but are held back separately, so each is heard
  // once.
  EXPECT_EQ(Heard(AudioType::sound_click_blocker), 2u) << "the second stone's tap is dropped, not the coloured one's";
  EXPECT_EQ(Heard(AudioType::sound_click_lotus), 1u);
  // Now 32 frames, about 0.53 s, have passed since the stone's first tap.
  Step(8);
  Levels().PlayClickSound(CellType::stone);
  EXPECT_EQ(Heard(AudioType::sound_click_blocker), 3u);

  const std::size_t sources = AudioManager::Instance().GetNode().ChildCount();
  Levels().PlayClickSound(CellType::normal);
  EXPECT_EQ(AudioManager::Instance().GetNode().ChildCount(), sources) << "a plain piece has no tap sound";
}

}  // namespace
}  // namespace Zorvik
