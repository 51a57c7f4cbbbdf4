/*
 * Supplies the test pictures, captures a frame and looks up its pixels by world point; Capture
 * must come before At.
 */
#include "support/engine/DrawingTest.h"

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace Engine {

void DrawingTest::SetUp() {
  constexpr int kSide = 100;
  constexpr Pixel kQuarters[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
  Bitmap bitmap(kSide, kSide, kWhite);
  Assets::SupplyPicture("white", bitmap);
  for (int y = 0; y < kSide; ++y) {
    // Doubling before dividing picks the half: 49 * 2 / 100 is 0, 50 * 2 / 100 is 1.
    for (int x = 0; x < kSide; ++x) bitmap.At(x, y) = kQuarters[y * 2 / kSide][x * 2 / kSide];
  }
  Assets::SupplyPicture("quarters", bitmap);
}

void DrawingTest::Capture() {
  picture = Graphics::Capture();
}

Pixel DrawingTest::At(float x, float y) const {
  const float pixelsPerUnit = picture.Height() / (2 * Camera::kDefaultSize);
  // World y points up while picture rows run down, hence the minus.
  return picture.At(FloorToInt(picture.Width() / 2.0f + x * pixelsPerUnit),
                    FloorToInt(picture.Height() / 2.0f - y * pixelsPerUnit));
}

void PrintTo(const Pixel& pixel, std::ostream* out) {
  *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace Engine
