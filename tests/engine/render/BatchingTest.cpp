/*
 * Checks how sprites are gathered into draw calls, and that a settled frame allocates nothing. The
 * global new and delete are replaced for the whole program to count allocations, and the first
 * test compares that count before and after some frames. The others draw small scenes, then
 * compare the number of calls with pixels read from the picture, since a wrong merge could lower
 * the count and still paint in the wrong order or cut at the wrong edge.
 */
#include <cstdlib>
#include <new>

#include "engine/assets/Assets.h"
#include "engine/render/ClipArea.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "support/engine/DrawingTest.h"

// Inlined into one another, the replacements look to GCC like memory from malloc given to delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// Counted per thread, so what other threads allocate while frames are drawn does not disturb the
// difference taken on the test's own thread.
thread_local int allocations = 0;

}  // namespace

// Every form that pairs with the plain `delete` is replaced, or the address sanitizer would see a mismatch.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  // malloc may answer a size of zero with null, which callers of new would take for a failure, so
  // at least one byte is asked for.
  return std::malloc(size ? size : 1);
}

// Goes through the form above, so an allocation is counted once whichever form is called. The
// standard array forms end up here too.
void* operator new(std::size_t size) {
  void* const memory = operator new(size, std::nothrow);
  return memory ? memory : throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}

// The size is not needed, as free finds the length of a block from malloc by itself.
void operator delete(void* memory, std::size_t) noexcept {
  operator delete(memory);
}

namespace Engine {
namespace {

class Orbiter final : public SpriteRenderer {
public:
  float angle = 0;

private:
  void Update() override {
    angle += 0.01f;
    // Each coordinate stays within 4 units of the origin, inside the camera's view of 5.4 by 9.6
    // units to either side. No sprite is left out for being off screen, which the triangle count
    // below relies on.
    GetNode().SetLocalPosition(Vec2(std::cos(angle), std::sin(angle * 1.3f)) * 4.0f);
  }
};

using BatchingTest = DrawingTest;

TEST_F(BatchingTest, MovingSpritesOfOneAtlasTakeOneCallAndNoAllocation) {
  constexpr int kSprites = 500;
  Assets::SupplyXml(R"(<Assets>
    <Sprite name="red" texture="quarters" rect="0 0 50 50"/>
    <Sprite name="green" texture="quarters" rect="50 0 50 50"/>
    <SpriteAtlas name="atlas"><sprite name="red"/><sprite name="green"/></SpriteAtlas>
  </Assets>)");
  const auto atlas = Assets::Get<SpriteAtlas>("atlas");
  Spawn("<Camera name='camera'/>");
  for (int index = 0; index < kSprites; ++index) {
    const auto sprite = Node::Create("sprite")->Add<Orbiter>();
    sprite->angle = index;
    // Neighbours alternate between two sprites, which can share a call because both are cut from
    // the atlas's one texture.
    sprite->SetSprite(atlas->GetSprite(index % 2 ? "red" : "green"));
    sprite->SetSortingOrder(index % 7);
  }
  // Returns what this thread allocated while stepping and drawing the given number of frames.
  const auto allocationsOver = [](int frames) {
    const int before = allocations;
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      Graphics::DrawFrame();
    }
    return allocations - before;
  };

  // These frames come first for two reasons: they let buffers grow to their lasting size, and a
  // count above zero proves that the replaced new is in use. Without that proof the zero below
  // would mean little.
  EXPECT_GT(allocationsOver(3), 0);
  EXPECT_EQ(allocationsOver(10), 0);
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 1);
  // Two triangles for each sprite, 1000 in all.
  EXPECT_EQ(Graphics::LastFrame().triangles, 2 * kSprites);
}

// Sprites of one texture join an earlier call over whatever they do not overlap, and start a new one over what they do.
TEST_F(BatchingTest, JoinsAnEarlierCallOnlyWhereNothingSinceOverlaps) {
  Spawn(R"(<Node name="scene">
    <Camera name="camera"/>
    <SpriteRenderer name="leftUnder" sprite="white" pos="-2 0"/>
    <SpriteRenderer name="leftOver" sprite="quarters" pos="-2 0" sortingOrder="1"/>
    <SpriteRenderer name="rightUnder" sprite="white" pos="2 0" sortingOrder="2"/>
    <SpriteRenderer name="rightOver" sprite="quarters" pos="2 0" sortingOrder="3"/>
    <SpriteRenderer name="leftTop" sprite="white" pos="-2 0" scale="0.4 0.4" sortingOrder="4"/>
  </Node>)");
  Graphics::KeepCalls(true);
  Capture();
  Graphics::KeepCalls(false);
  // Call 0 holds both lower white sprites, as rightUnder does not touch leftOver, drawn before it.
  // Call 1 holds both quarters sprites. leftTop lies over leftOver, so it cannot go back into call
  // 0 and starts call 2.
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 3);
  const auto calls = Graphics::LastFrameCalls();
  ASSERT_EQ(calls.size(), 3);
  EXPECT_EQ(calls[1].texture, "quarters");
  EXPECT_EQ(calls[1].triangles, 4);
  EXPECT_TRUE(calls[1].newTexture);
  EXPECT_EQ(calls[1].sameAs, -1);
  EXPECT_TRUE(calls[2].newTexture && !calls[2].newClip);
  EXPECT_EQ(calls[2].sameAs, 0) << "the top one could have joined the first call but for the one over it";
  // leftTop is 0.4 units wide and covers -2.2 to -1.8, so the centre is white while leftOver's red
  // corner still shows at -2.4.
  EXPECT_THAT(At(-2, 0), LooksLike(kWhite));
  EXPECT_THAT(At(-2.4f, 0.4f), LooksLike(kRed));
  EXPECT_THAT(At(2.4f, 0.4f), LooksLike(kGreen));
  EXPECT_THAT(At(2.4f, -0.4f), LooksLike(kWhite));
  EXPECT_THAT(At(1.6f, -0.4f), LooksLike(kBlue));
}

// Pieces that come in under one edge share a call whatever their clips' other edges, with what lies wholly inside its
// clip and what has none; what one clip cuts at different edges shares a call too; and a side that cuts what the call
// has drawn beyond it keeps a call of its own. Each is cut as by its own clip.
TEST_F(BatchingTest, ClipsThatCutAlikeShareACall) {
  const auto scene = Spawn(R"(<Node name="scene">
    <Camera name="camera"/>
    <SpriteRenderer name="free" sprite="quarters" pos="-4 -2"/>
    <Node name="left"><SpriteRenderer name="entering" sprite="quarters" pos="-1 0.5"/></Node>
    <Node name="right"><SpriteRenderer name="entering" sprite="quarters" pos="1 0.5"/></Node>
    <Node name="inside"><SpriteRenderer name="settled" sprite="quarters" pos="4 -2"/></Node>
    <Node name="narrow"><SpriteRenderer name="halved" sprite="quarters" pos="-1 -2"/></Node>
    <Node name="scroll">
      <SpriteRenderer name="over" sprite="white" pos="4 3"/>
      <SpriteRenderer name="under" sprite="white" pos="4 1"/>
    </Node>
  </Node>)");
  // Both entering sprites span 0 to 1 in height and are cut at 0.75 alone; the side edges differ
  // but touch neither. The free and settled sprites lie below 0.75, so that one cut leaves them
  // whole.
  scene->Find("left")->Add<ClipArea>()->SetArea({{-2.5f, -3}, {0.5f, 0.75f}});
  scene->Find("right")->Add<ClipArea>()->SetArea({{-0.5f, -1}, {2.5f, 0.75f}});
  scene->Find("inside")->Add<ClipArea>()->SetArea({{3, -3}, {5, -1}});
  // Cuts its sprite at x = -1. Applied to the shared call, that edge would remove the right
  // entering sprite, so the halved one is drawn apart.
  scene->Find("narrow")->Add<ClipArea>()->SetArea({{-3, -3}, {-1, 0.75f}});
  // The white sprites are cut at y = 3 and y = 1 respectively. Neither edge harms the other
  // sprite, so one clip with both edges serves them.
  scene->Find("scroll")->Add<ClipArea>()->SetArea({{3, 1}, {5, 3}});
  Capture();
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 3);
  EXPECT_THAT(At(4, 2.9f), LooksLike(kWhite));
  EXPECT_THAT(At(4, 3.1f), LooksLike(kBlack));
  EXPECT_THAT(At(4, 1.1f), LooksLike(kWhite));
  EXPECT_THAT(At(4, 0.9f), LooksLike(kBlack));
  // These are the middles of the left quarters of the two entering sprites; adding 0.5 moves to
  // the right quarters.
  for (const float x : {-1.25f, 0.75f}) {
    EXPECT_THAT(At(x, 0.6f), LooksLike(kRed));
    EXPECT_THAT(At(x + 0.5f, 0.6f), LooksLike(kGreen));
    EXPECT_THAT(At(x, 0.9f), LooksLike(kBlack));
    EXPECT_THAT(At(x + 0.5f, 0.25f), LooksLike(kWhite));
  }
  EXPECT_THAT(At(-4.25f, -1.75f), LooksLike(kRed));
  EXPECT_THAT(At(3.75f, -1.75f), LooksLike(kRed));
  EXPECT_THAT(At(-1.25f, -2.25f), LooksLike(kBlue));
  EXPECT_THAT(At(-0.75f, -2.25f), LooksLike(kBlack));
}

TEST_F(BatchingTest, CopiesOfAMaterialWithTheSameValuesShareACall) {
  Assets::SupplyXml(R"(<Assets>
    <Shader name="flat"><pass>uniform vec4 _Color; vec4 Shade() { return _Color; }</pass></Shader>
    <Material name="red" shader="flat"><color name="_Color" value="#FF0000"/></Material>
  </Assets>)");
  const auto scene = Spawn(R"(<Node name="scene">
    <Camera name="camera"/>
    <SpriteRenderer name="left" sprite="white" material="red" pos="-2 0"/>
    <SpriteRenderer name="middle" sprite="white" material="red"/>
    <SpriteRenderer name="right" sprite="white" material="red" pos="2 0"/>
  </Node>)");
  // Each renderer gets a copy of its own, so the two can share a call only if materials are
  // compared by their values. The right sprite keeps the red original and needs the second call.
  for (const std::string_view name : {"left", "middle"}) {
    scene->Find<Renderer>(name)->OwnMaterial().SetColor("_Color", Color::Hex(0x00FF00));
  }
  Capture();
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);
  EXPECT_THAT(At(-2, 0), LooksLike(kGreen));
  EXPECT_THAT(At(0, 0), LooksLike(kGreen));
  EXPECT_THAT(At(2, 0), LooksLike(kRed));
}

}  // namespace
}  // namespace Engine
