/*
 * Writes small SVG files, packs them and looks at the resulting pixels and sprites. Unpack goes to
 * a bundle directly, finds a sprite's entry and decodes the page it lies on, which shows the exact
 * pixels and place; Assets::Get shows what the engine makes of the same data. Together they cover
 * variants, atlas pages and scaled copies.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/RawData.h"
#include "engine/render/SpriteAtlas.h"
#include "pack/PackTest.h"

namespace Engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

class ArtTest : public PackTest {
protected:
  struct Packed {
    Bitmap page;
    glm::ivec4 rect;

    // Takes coordinates relative to the sprite; negative ones, or ones past its size, read the
    // margin around it on the page.
    Pixel At(int x, int y) const { return page.At(rect.x + x, rect.y + y); }
  };

  Packed Unpack(const std::string& bundleName, std::string_view sprite) const {
    const auto bundle = Bundle::Open(PathOf("out/bundles/" + bundleName));
    for (const auto& [kind, source] : bundle->Entries()) {
      if (kind != "Sprite" || source.Name() != sprite) continue;
      const XmlElement xml = source.Xml();
      // The entry only names its page; the image is a RawData entry of the same bundle.
      return {Bitmap::Decode(bundle->Load<RawData>(xml.Require("texture"))->bytes), xml.Require<Vec4>("rect")};
    }
    // Thrown rather than returned, so a missing sprite fails the test at once instead of giving an
    // empty page.
    throw Error("no sprite {}", sprite);
  }
};

TEST_F(ArtTest, RendersVariantsWithIncludedDefinitionsAndRepeatsTheirEdges) {
  // The fill stands in the included gradient, so each variant of the symbol needs its own copy of
  // these definitions with {fill} replaced.
  Write("art/_shared.svg", R"svg(<svg>
    <defs><linearGradient id="paint"><stop stop-color="{fill}"/></linearGradient>
      <g id="box"><rect x="-5" y="-3" width="10" height="6" fill="url(#paint)"/></g></defs>
    <variants id="hues"><variant hue="red" fill="#F00"/><variant hue="blue" fill="#00F"/></variants></svg>)svg");
  Write("art/kit/a.svg", R"(<svg data-include="../_shared.svg" data-border="1 2 3 1" data-also="spriteatlas:cells">
    <symbol id="box_{hue}" data-variants="hues" viewBox="-5 -3 10 6"><use href="#box"/></symbol></svg>)");
  ASSERT_EQ(Pack(), "");

  const Packed red = Unpack("ui/sprites/items", "box_red");
  // The sprite is 10 by 6, so -4,-4 and 13,9 lie four pixels outside it, where the edge colour
  // must go on.
  for (const auto& [x, y] : {std::pair{0, 0}, {-4, -4}, {13, 9}}) EXPECT_EQ(red.At(x, y), kRed);
  EXPECT_EQ(Unpack("spriteatlas", "box_blue").At(9, 5), kBlue);
  const auto sprite = Assets::Get<SpriteAtlas>("kit")->GetSprite("box_blue");
  EXPECT_EQ(sprite->size, Vec2(10, 6));
  EXPECT_EQ(sprite->border, (Insets{1, 2, 3, 1}));
}

TEST_F(ArtTest, SpillsOntoFurtherPagesExceptOnTheBoardAndDerivesTheSmallerRoleBundles) {
  // Side by side the two need 2000 + 99 = 2099 pixels of width, and stacked 100 + 2000 = 2100 of
  // height, so a page smaller than that both ways cannot hold both.
  Write("art/cast/a.svg", R"(<svg data-bundle="rolesprites">
    <symbol id="wide" viewBox="0 0 2000 100"><rect width="2000" height="100" fill="#F00"/></symbol>
    <symbol id="tall" viewBox="0 0 99 2000"><rect width="99" height="2000" fill="#00F"/></symbol></svg>)");
  Write("art/board/a.svg", R"(<svg data-bundle="spriteatlas">
    <symbol id="board_wide" viewBox="0 0 2000 100"><rect width="2000" height="100" fill="#F00"/></symbol>
    <symbol id="board_tall" viewBox="0 0 99 2000"><rect width="99" height="2000" fill="#00F"/></symbol></svg>)");
  Write("art/poster.svg", R"(<svg viewBox="0 0 64 32" data-bundle="ui/sprites/webp" data-scale="0.5">
    <rect width="64" height="32"/></svg>)");
  ASSERT_EQ(Pack(), "");

  EXPECT_NE(Assets::Get<Sprite>("wide")->texture, Assets::Get<Sprite>("tall")->texture);
  // The board's pieces fly over one another, so its atlases have larger pages than the rest.
  EXPECT_EQ(Assets::Get<Sprite>("board_wide")->texture, Assets::Get<Sprite>("board_tall")->texture);
  // Half of 2000 by 100 is 1000 by 50, placed two pixels in from the corner of the page.
  EXPECT_EQ(Unpack("rolesprites_mid", "wide").rect, glm::ivec4(2, 2, 1000, 50));
  // At a quarter of the size these are the last column and row: 99 / 4 = 24.75 and 2000 / 4 = 500.
  EXPECT_EQ(Unpack("rolesprites_low", "tall").At(24, 499), kBlue);
  // The sprite keeps the size of its drawing; only its pixels become fewer.
  EXPECT_EQ(Bundle::Open(PathOf("out/bundles/rolesprites_low"))->Load<Sprite>("tall")->size, Vec2(99, 2000));
  EXPECT_EQ(Bitmap::Measure(Assets::Get<RawData>("poster")->bytes), (Bitmap::Size{32, 16}));
}

}  // namespace
}  // namespace Engine
