/*
 * Checks how renderers turn into pixels: their sorting, placement, blending, materials, lines,
 * clips, masks and textures. The fixture spawns a camera before each test, which then adds its own
 * scene, captures a frame and reads single pixels. Where a scene cannot express what is to be
 * drawn, a renderer that runs a given function writes to the draw list directly. Most pictures use
 * a texture with red and green above blue and white, so a pixel's colour tells which part of it
 * landed there.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipArea.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "support/engine/DrawingTest.h"

namespace Engine {
namespace {

// Hands the draw list to a function set by the test. The function must be set before a frame is
// drawn, as calling an empty one throws.
class Sketch final : public Renderer {
public:
  void Draw(DrawList& list) override { draw(list); }

  std::function<void(DrawList&)> draw;
};

class RendererTest : public DrawingTest {
protected:
  void SetUp() override {
    DrawingTest::SetUp();
    Spawn("<Camera name='camera'/>");
  }

  // The function is kept and run again for later frames, so whatever it captures by reference must
  // live until the last capture.
  static void AddSketch(std::function<void(DrawList&)> draw) {
    Node::Create("sketch")->Add<Sketch>()->draw = std::move(draw);
  }

  const Mat4 identity{1};
  const Rect wholeUv{Vec2(0), Vec2(1)};
};

// Each spot pits one rule against the next. At -2 the higher order wins although its sprite is
// farther away; at 0 the nearer sprite wins although it comes earlier in the tree; at 2 the child
// covers its parent, and the inactive sprite after it would show white if drawn.
TEST_F(RendererTest, SortsByOrderThenDepthThenTree) {
  Spawn(R"(<Node name="scene">
    <SpriteRenderer name="higher" sprite="white" color="#FF0000" pos="-2 0 5" sortingOrder="1"/>
    <SpriteRenderer name="lower" sprite="white" pos="-2 0 -5"/>
    <SpriteRenderer name="near" sprite="white" color="#00FF00" pos="0 0 -1"/>
    <SpriteRenderer name="far" sprite="white"/>
    <SpriteRenderer name="parent" sprite="white" pos="2 0">
      <SpriteRenderer name="child" sprite="white" color="#0000FF"/>
      <SpriteRenderer name="hidden" sprite="white" active="false"/>
    </SpriteRenderer>
  </Node>)");
  Capture();
  EXPECT_EQ(At(-2, 0), kRed);
  EXPECT_EQ(At(0, 0), kGreen);
  EXPECT_EQ(At(2, 0), kBlue);
}

TEST_F(RendererTest, PlacesSpritesByPivotFlipAndSlices) {
  Assets::SupplyXml(R"(<Assets>
    <Sprite name="topRight" texture="quarters" rect="50 0 50 50" size="200 200" pivot="0 0"/>
    <Sprite name="framed" texture="quarters" border="60 60 30 30"/>
  </Assets>)");
  Spawn(R"(<Node name="scene">
    <SpriteRenderer name="plain" sprite="quarters"/>
    <SpriteRenderer name="flipped" sprite="quarters" flipX="true" pos="2 0"/>
    <SpriteRenderer name="mirrored" sprite="quarters" scale="1 -1" pos="-2 0"/>
    <SpriteRenderer name="part" sprite="topRight" pos="0 2"/>
    <SpriteRenderer name="sliced" sprite="framed" slicedSize="4 4" pos="0 -4"/>
  </Node>)");
  Capture();
  EXPECT_EQ(At(-0.25f, 0.25f), kRed);
  EXPECT_EQ(At(1.75f, 0.25f), kGreen);
  EXPECT_EQ(At(-2.25f, 0.25f), kBlue);
  // The green quarter, sized 200 by 200 with its pivot at the lower left, covers 0 to 2 across and
  // 2 to 4 up. The next point lies just left of it.
  EXPECT_EQ(At(1.9f, 3.9f), kGreen);
  EXPECT_EQ(At(-0.1f, 3), kBlack);
  // The frame's upper left corner is at (-2, -2). The colours change 50 pixels into the texture,
  // within the 60 pixels of border that keep their size, so they change 0.5 units from that
  // corner. Plain stretching would move the change to the middle at (0, -4).
  EXPECT_EQ(At(-1.6f, -2.4f), kRed);
  EXPECT_EQ(At(-1.4f, -2.6f), kWhite);
}

TEST_F(RendererTest, NormalAndAdditiveShareACallAndTheUnseenIsLeftOut) {
  Assets::SupplyXml("<Material name='light' blend='Additive'/>");
  Spawn(R"(<Node name="scene">
    <SpriteRenderer name="ground" sprite="white" color="#FF0000" scale="4"/>
    <SpriteRenderer name="outside" sprite="quarters" pos="6 0"/>
    <SpriteRenderer name="covering" sprite="white" color="#00FF0080" pos="-1 0"/>
    <SpriteRenderer name="faded" sprite="quarters" color="#FFFFFF00"/>
    <SpriteRenderer name="adding" sprite="white" color="#00FF0080" pos="1 0" material="light"/>
  </Node>)");
  Capture();
  // Green at 128/255 leaves 127 of the red when blended normally, while adding keeps all 255 of
  // it.
  EXPECT_THAT(At(-1, 0), LooksLike(Pixel{127, 128, 0, 255}));
  EXPECT_THAT(At(1, 0), LooksLike(Pixel{255, 128, 0, 255}));
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
  // Three sprites of two triangles each. The one past the view's edge at 5.4 and the one with no
  // alpha are dropped; drawn, they would also bring in a second texture.
  EXPECT_EQ(Graphics::LastFrame().triangles, 6);
}

TEST_F(RendererTest, AnOwnMaterialChangesNoOtherRenderer) {
  Assets::SupplyXml(R"(<Assets>
    <Shader name="flat"><pass>uniform vec4 _Color; vec4 Shade() { return _Color; }</pass></Shader>
    <Material name="red" shader="flat"><color name="_Color" value="#FF0000"/></Material>
  </Assets>)");
  const auto first = Spawn("<SpriteRenderer name='first' sprite='white' material='red' pos='-2 0'/>");
  first->Get<Renderer>()->OwnMaterial().SetColor("_Color", Color::Hex(0x00FF00));
  // Cloned while the material is green. The clone must hold a copy of its own, or turning the
  // first one blue below would change it as well.
  const auto clone = first->Clone();
  clone->SetPosition({2, 0, 0});
  first->Get<Renderer>()->OwnMaterial().SetColor("_Color", Color::Hex(0x0000FF));
  Spawn("<SpriteRenderer name='other' sprite='white' material='red'/>");
  Capture();
  EXPECT_EQ(At(-2, 0), kBlue);
  EXPECT_EQ(At(0, 0), kRed);
  EXPECT_EQ(At(2, 0), kGreen);
}

TEST_F(RendererTest, LinesTurnCornersAndScrollTheirTexture) {
  Assets::SupplyXml("<Material name='belt'><texture name='_MainTex' value='quarters' wrap='Repeat'/></Material>");
  const auto line =
      Spawn("<LineRenderer name='line' positions='-3 0, 0 0, 0 3' startWidth='1' endWidth='1' material='belt'/>");
  Capture();
  // The picture's upper half follows the line's left side, so it lies above the first stretch and
  // left of the second. Right of the second stretch the lower half shows, here white.
  EXPECT_EQ(At(-2, 0.3f), kRed);
  EXPECT_EQ(At(0.3f, 2), kWhite);
  // The outer side of the bend, which neither stretch covers by itself.
  EXPECT_NE(At(0.45f, -0.45f), kBlack);
  EXPECT_EQ(At(-2, 0.6f), kBlack);

  line->Get<Renderer>()->OwnMaterial().SetTextureOffset(Material::kMainTexture, {0.5f, 0});
  Capture();
  EXPECT_EQ(At(-2, 0.3f), kGreen);
  // Half a picture further, red gives way to green, and white runs past the picture's edge and
  // comes round to blue, which needs the repeating wrap.
  EXPECT_EQ(At(0.3f, 2), kBlue);
}

TEST_F(RendererTest, ClipsMasksAndTintsNest) {
  const auto shape = std::make_shared<Texture>(100, 100, TextureFormat::Alpha);
  // Only the left 50 columns are opaque, so the mask lets drawing through up to column 50.
  shape->SetPixels({0, 0, 50, 100}, std::vector<std::uint8_t>(50 * 100, 255));
  const auto leftHalf = Sprite::FromTexture(shape);
  leftHalf->border = {.left = 60, .right = 20};
  AddSketch([&](DrawList& list) {
    const auto fill = [&](Color color) { list.AddRect({}, identity, list.View(), wholeUv, color); };
    list.PushClip(identity, {{-4, -4}, {4, 1}});
    list.PushTint(Color::Hex(0x00FFFF));
    // Without a scale the mask is stretched over its 4 units, which puts column 50 at x = 0. The
    // second mask below gives 0.01 units to a pixel, so its left border keeps its size and the
    // same column falls at -1.5.
    list.PushMask(*leftHalf, identity, {{-2, 0}, {2, 2}});
    fill(Color::Hex(0xFFFF00));
    // Removes the mask and then the tint, so the red fill keeps its colour, while the clip stays
    // in force.
    list.Pop();
    list.Pop();
    list.PushMask(*leftHalf, identity, {{-2, -2}, {2, -1}}, 0.01f);
    fill(Color::Hex(0xFF0000));
  });
  Spawn("<SpriteRenderer name='later' sprite='white' pos='0 5'/>");
  Capture();
  // Yellow tinted with cyan leaves green. At a height of 1.5 the mask would still let it through,
  // but the clip ends at 1.
  EXPECT_EQ(At(-0.2f, 0.5f), kGreen);
  EXPECT_EQ(At(0.2f, 0.5f), kBlack);
  EXPECT_EQ(At(-0.2f, 1.5f), kBlack);
  EXPECT_EQ(At(-1.6f, -1.5f), kRed);
  EXPECT_EQ(At(-1.4f, -1.5f), kBlack);
  // The function leaves a clip and a mask on the list. The next renderer must be free of both, as
  // that clip would cut it at this height.
  EXPECT_EQ(At(0, 5), kWhite);
}

TEST_F(RendererTest, ClipAreasCutTheirSubtreesInWorldUnitsAndShareACall) {
  const auto area = Spawn(R"(<SpriteRenderer name="framed" sprite="white" color="#FF0000" pos="-2 0">
      <SpriteRenderer name="entering" sprite="white" color="#00FF00" pos="2 1"/>
      <Node name="inner"><SpriteRenderer name="nested" sprite="white" color="#0000FF" pos="4 0"/></Node>
    </SpriteRenderer>)");
  Spawn("<SpriteRenderer name='free' sprite='white' pos='0 3'/>");
  // Areas are in world units, not relative to their node. The inner one ends at x = 1.75 and
  // leaves a strip of the nested sprite, which starts at 1.5; counted from its node at -2 it would
  // end at -0.25 and hide the sprite.
  area->Add<ClipArea>()->SetArea({{-3, -3}, {3, 0.75f}});
  area->Find("inner")->Add<ClipArea>()->SetArea({{-1, -3}, {1.75f, 3}});
  Capture();
  EXPECT_EQ(At(-2, 0.25f), kRed);
  EXPECT_EQ(At(0, 0.6f), kGreen);
  EXPECT_EQ(At(0, 0.9f), kBlack);
  EXPECT_EQ(At(0, 1.4f), kBlack);
  EXPECT_EQ(At(1.6f, 0), kBlue);
  EXPECT_EQ(At(2.1f, 0), kBlack);
  EXPECT_EQ(At(0, 3), kWhite);
  // The frame, the entering piece and the nested one share a call, clipped at the edges that cut them; the free one,
  // which that clip would cut, has its own.
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);
}

TEST_F(RendererTest, RunTimeTexturesTakeUpdatesAfterTheyWereDrawn) {
  Texture texture(1, 2);
  AddSketch([&](DrawList& list) { list.AddRect({&texture}, identity, {Vec2(-1), Vec2(1)}, wholeUv, {}); });
  texture.SetPixels({0, 0, 1, 1}, std::vector<std::uint8_t>{255, 0, 0, 255});
  Capture();
  // Row 0 is the top one. The lower row has not been set yet and draws as transparent.
  EXPECT_EQ(At(0, -0.9f), kBlack);

  texture.SetPixels({0, 1, 1, 1}, std::vector<std::uint8_t>{0, 255, 0, 128});
  Capture();
  EXPECT_EQ(At(0, 0.9f), kRed);
  EXPECT_THAT(At(0, -0.9f), LooksLike(Pixel{0, 128, 0, 255}));
  // The texture has rows 0 and 1, so a write to row 2 is refused.
  EXPECT_THROW(texture.SetPixels({0, 2, 1, 1}, std::vector<std::uint8_t>(4)), Error);
}

TEST_F(RendererTest, BadAssetsAreReportedOnceAndTheRestIsDrawn) {
  // Cut after its header, the file still tells the picture's size but has no pixels to decode.
  Assets::Supply("Texture", "cut", Bitmap(64, 64, kRed).EncodePng().substr(0, Bitmap::kHeaderBytes));
  Assets::SupplyXml(R"(<Assets>
    <Sprite name="cut" texture="cut"/>
    <Sprite name="outside" texture="white" rect="90 0 20 20"/>
    <Shader name="broken"><pass>vec4 Shade() { return nonsense; }</pass></Shader>
    <Material name="broken" shader="broken"/>
  </Assets>)");
  EXPECT_THROW(Assets::Find<Sprite>("outside"), Error);
  Spawn("<SpriteRenderer name='shaded' sprite='white' material='broken'/>");
  Spawn("<SpriteRenderer name='damaged' sprite='cut'/>");
  Capture();
  // A second frame meets the same broken shader and picture again, yet the total below stays at
  // one problem for each.
  Capture();
  EXPECT_EQ(At(0, 0), kWhite);
  ExpectProblems(2, 0);
}

}  // namespace
}  // namespace Engine
