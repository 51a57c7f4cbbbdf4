/*
 * Draws images in their various modes and compares chosen pixels with the expected colours. The
 * first test runs a table of field settings over one rectangle; the others cover colour modes, raw
 * pictures, masks and the size a node takes when it names none.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/assets/Assets.h"
#include "support/engine/InterfaceTest.h"

namespace Engine {
namespace {

using ImageTest = InterfaceTest;

TEST_F(ImageTest, EachTypeCoversItsRectangleInItsOwnWay) {
  Bitmap frame(60, 60, kRed);
  for (int i = 0; i < 20 * 20; ++i) frame.At(20 + i % 20, 20 + i / 20) = kGreen;
  Assets::SupplyPicture("frame", frame, R"(border="20")");

  struct Probe {
    float x, y;
    Pixel pixel;
  };
  // The image covers -200 to 200 by -100 to 100. Keeping the aspect narrows it to -100 to 100, so
  // -150 is black. A border scale of 2 makes the border 40 wide, which turns 165 red. A filled
  // frame keeps its border of 20, so -165 is green. A clockwise fill of 0.6 covers 216 degrees
  // from the top: (-20, -90), at about 192, is drawn and (-190, -20), at about 264, is not.
  const std::pair<std::string, std::vector<Probe>> cases[] = {
      {"sprite='quarters'", {{-150, 50, kRed}, {150, -50, kWhite}}},
      {"sprite='quarters' preserveAspect='true'", {{-150, 50, kBlack}, {-90, 50, kRed}}},
      {"sprite='quarters' type='Tiled' borderScale='1.5'", {{-190, 90, kRed}, {190, -90, kGreen}, {210, 0, kBlack}}},
      {"sprite='frame' type='Sliced'", {{190, 0, kRed}, {165, 0, kGreen}}},
      {"sprite='frame' type='Sliced' borderScale='2'", {{165, 0, kRed}, {145, 0, kGreen}}},
      {"sprite='frame' type='Filled' fillAmount='0.5'", {{-165, 0, kGreen}, {10, 0, kBlack}}},
      {"sprite='quarters' type='Filled' fillAmount='0.25'", {{-110, 50, kRed}, {-90, 50, kBlack}}},
      {"type='Filled' fillMethod='FromTop' fillAmount='0.25'", {{0, 60, kWhite}, {0, 40, kBlack}}},
      {"sprite='quarters' type='Filled' fillMethod='Clockwise' fillAmount='0.6'",
       {{190, 90, kGreen}, {-20, -90, kBlue}, {-190, -20, kBlack}, {-50, 50, kBlack}}},
      {"type='Filled' fillMethod='Anticlockwise' fillAmount='0.25'", {{-190, 90, kWhite}, {50, 50, kBlack}}},
  };
  for (const auto& [fields, probes] : cases) {
    const Ref<Node> node = Show(fmt::format("<Image name='image' size='400 200' {}/>", fields));
    Capture();
    for (const auto& [x, y, pixel] : probes) EXPECT_THAT(PixelAt(x, y), LooksLike(pixel)) << fields << " at " << x;
    // An image left behind would show through where the next case expects black.
    node->Destroy();
  }
}

TEST_F(ImageTest, GreyAdditiveRawAndMasked) {
  Bitmap half(20, 20);
  // Whitens columns 0 to 9 of all 20 rows and leaves the right half as the bitmap was created.
  for (int i = 0; i < 10 * 20; ++i) half.At(i % 10, i / 10) = kWhite;
  Assets::SupplyPicture("leftHalf", half);
  Show(R"(<Image name="back" color="#0000FF" size="1000 200">
    <Image name="grey" sprite="quarters" grey="true" pos="-400 0"/>
    <Image name="light" color="#FF0000" additive="true" size="100" pos="-200 0"/>
    <RawImage name="raw" texture="quarters" uvMin="0.6 0.6" size="100"/>
    <RawImage name="empty" size="100"/>
    <Mask name="mask" sprite="leftHalf" size="200" pos="300 0"><Image name="inside" color="#00FF00" size="400"/></Mask>
  </Image>)");
  Capture();
  const Pixel grey = PixelAt(-425, 25);
  // The test asks for equal channels and some brightness but fixes no exact shade.
  EXPECT_THAT(grey, LooksLike(Pixel{grey.g, grey.g, grey.g, 255}));
  EXPECT_GT(grey.g, 0);
  EXPECT_THAT(PixelAt(-200, 0), LooksLike(Pixel{255, 0, 255, 255}));
  // Starting at 0.6 on both axes leaves part of the upper right quarter, so even the lower left of
  // the picture is green. The raw image without a texture lies over it and must draw nothing.
  EXPECT_THAT(PixelAt(-30, -30), LooksLike(kGreen));
  EXPECT_THAT(PixelAt(250, 0), LooksLike(kGreen));
  // The mask spans 200 to 400 and its right half is empty, so the blue behind it shows instead of
  // the green child.
  EXPECT_THAT(PixelAt(350, 0), LooksLike(kBlue));
}

TEST_F(ImageTest, OnlyANodeWithoutASizeTakesTheSprites) {
  const auto sizeOf = [&](std::string_view fields) {
    return Show(fmt::format("<Image name='image' sprite='white' active='false' {}/>", fields))->Rect().Size();
  };
  EXPECT_EQ(sizeOf(""), Vec2(100));
  // A width of 0 that is written out counts as a size, so the sprite's does not replace it.
  EXPECT_EQ(sizeOf("size='0 40'"), Vec2(0, 40));
  EXPECT_EQ(sizeOf("anchor='fill'"), Vec2(1080, 1920));
}

}  // namespace
}  // namespace Engine
