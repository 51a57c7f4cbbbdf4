#include "ReaderFixture.h"
#include "engine/assets/Bitmap.h"
#include "engine/render/Graphics.h"

namespace Drive {
namespace {

using namespace Zorvik;

/// The pixel at a point of the screen, given as fractions of its width and height from the top left.
Engine::Pixel PixelAt(const Engine::Bitmap& picture, Vec2 point) {
  return picture.At(static_cast<int>(point.x * static_cast<float>(picture.Width())),
                    static_cast<int>(point.y * static_cast<float>(picture.Height())));
}

// A mood tints the backdrop behind the speaker, never the speaker: the shade over the foot of the scene changes the
// scene beside Tomas and leaves his trousers, below his card, as they are drawn.
TEST_F(ReaderTest, AMoodsShadeTintsTheSceneAndNotTheSpeaker) {
  constexpr std::string_view kSmile = R"([
    {"paragraphId": 10, "number": 10, "role": 11, "dialguePos": 2, "emotion": 1, "content": "Tomas. I mend boats.",
     "sceneType": "999_0"}
  ])";
  constexpr Vec2 kTrousers{0.44f, 0.9f};
  constexpr Vec2 kBesideHim{0.08f, 0.95f};
  Open(kSmile, 10, 10);
  WaitForLine();
  Node& shade = *Reader().GetNode().FindDeep("headShadow");
  const Engine::Bitmap shaded = Engine::Graphics::Capture();
  shade.SetActive(false);
  const Engine::Bitmap bare = Engine::Graphics::Capture();
  shade.SetActive(true);
  EXPECT_EQ(PixelAt(shaded, kTrousers), PixelAt(bare, kTrousers));
  EXPECT_NE(PixelAt(shaded, kBesideHim), PixelAt(bare, kBesideHim));
}

}  // namespace
}  // namespace Drive
