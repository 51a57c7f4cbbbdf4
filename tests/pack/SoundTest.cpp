/*
 * Packs written music and synthesised effects and checks the length of the clips that come out.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "pack/PackTest.h"

namespace Engine {
namespace {

using SoundTest = PackTest;

float LengthOf(const std::string& name) {
  return Resources::Load<AudioClip>("Sound/" + name)->length;
}

TEST_F(SoundTest, AScoreLoopsAtItsWrittenLengthAndLayersStartAtTheirDelays) {
  Write("sound/tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n|: CEGc :|\n[Q:1/4=60] C2 z2|\n");
  Write("sound/effects.xml", R"(<Sounds>
    <Sound name="blip"><synth>0.1 sine 440</synth><synth delay="0.2" effects="pad 0 1">0.1 sine 880</synth></Sound>
    <Sound name="chime" loop="1.5"><score program="10" tempo="200">ceg</score></Sound>
  </Sounds>)");
  ASSERT_EQ(Pack(), "");
  // The repeated bar is 8 beats at 120, or 4 seconds; the last bar is 4 beats at 60, another 4,
  // rest included.
  EXPECT_FLOAT_EQ(LengthOf("tune"), 8);
  // The second layer ends at 0.2 + 0.1; its padding adds nothing.
  EXPECT_NEAR(LengthOf("blip"), 0.3, 0.001);
  EXPECT_FLOAT_EQ(LengthOf("chime"), 1.5);

  // The middle bar has three beats where 4/4 asks for four.
  Write("sound/tune.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCEGc|CEG|CEGc|\n");
  EXPECT_THAT(Pack(), testing::HasSubstr("tune.abc"));
}

}  // namespace
}  // namespace Engine
