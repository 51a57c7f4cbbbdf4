/*
 * Checks what cameras draw and in which order, how effects rework the picture, and how points and
 * rays pass between screen and world. Most tests spawn a scene, capture a frame and compare a few
 * pixels, chosen just inside or outside an edge. The effect classes blit from the picture they are
 * given to their destination, so a chain of them can be followed by colour alone.
 */
#include "engine/render/Camera.h"

#include <stdexcept>

#include "engine/render/Collider2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "support/engine/DrawingTest.h"

namespace Engine {
namespace {

/// Red becomes green, green blue, and blue red.
class RotateChannels final : public PostEffect {
public:
  void OnRenderImage(const std::shared_ptr<RenderTexture>& source, const Gl::Surface& destination) override {
    Graphics::Blit(*source, destination, &material_);
  }

private:
  // The swizzle gives red the source's blue, green its red and blue its green: (1, 0, 0) becomes
  // (0, 1, 0).
  Material material_{std::make_shared<Shader>("rotate", "vec4 Shade() { return texture(_MainTex, uv).brga; }")};
};

/// Draws half of its picture, then fails.
class FailHalfway final : public PostEffect {
public:
  void OnRenderImage(const std::shared_ptr<RenderTexture>& source, const Gl::Surface& destination) override {
    Graphics::Blit(*source, destination, &material_, 0, Rect{{0, 0}, {1, 0.5f}});
    throw std::runtime_error("halfway");
  }

private:
  Material material_{std::make_shared<Shader>("white", "vec4 Shade() { return vec4(1.0); }")};
};

class CameraTest : public DrawingTest {
protected:
  // The front camera comes first in the tree but draws last by its depth, and keeps the picture
  // below it. Its size of 4.8 is half the default, so it draws at double scale: the badge, 0.5 to
  // 1.5 high, shows from 1 to 3. The huge sprite on the Model layer would cover everything if
  // either camera drew it.
  static Ref<Node> SpawnTwoCameras() {
    return Spawn(R"(<Node name="scene">
      <Camera name="front" depth="1" layers="UI" clear="Keep" orthographicSize="4.8"/>
      <Camera name="back" main="true" layers="Default" background="#0000FF"/>
      <SpriteRenderer name="badge" layer="UI" sprite="white" color="#00FF00" pos="0 1"/>
      <SpriteRenderer name="world" sprite="white" color="#FF0000" pos="0 2" scale="4" sortingOrder="9"/>
      <SpriteRenderer name="unseen" layer="Model" sprite="white" scale="30" sortingOrder="10"/>
    </Node>)");
  }

  /// What shows of the badge, the world and the background.
  std::array<Pixel, 3> Look() {
    Capture();
    // The badge ends at 3, so the first two points lie on either side of its edge. The world
    // sprite spans 0 to 4, which leaves the background at -3.
    return {At(0, 2.9f), At(0, 3.1f), At(0, -3)};
  }
};

TEST_F(CameraTest, CamerasDrawTheirLayersInOrderOfDepth) {
  const auto scene = SpawnTwoCameras();
  EXPECT_EQ(Look(), (std::array{kGreen, kRed, kBlue}));
  EXPECT_EQ(Camera::Main(), scene->Find<Camera>("back"));

  Camera::Main()->SetEnabled(false);
  // With the back camera off, neither the world nor its blue background is drawn. The front camera
  // goes on drawing but does not become the main one.
  EXPECT_EQ(Look(), (std::array{kGreen, kBlack, kBlack}));
  EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, AnEffectReworksWhatWasDrawnUpToItsCamera) {
  const auto scene = SpawnTwoCameras();
  const auto onBack = scene->Find("back")->Add<RotateChannels>();
  // The badge is drawn after the back camera's effect has run and stays green, while the red world
  // turns green and the blue background red.
  EXPECT_EQ(Look(), (std::array{kGreen, kGreen, kRed}));

  scene->Find("front")->Add<RotateChannels>();
  EXPECT_EQ(Look(), (std::array{kBlue, kBlue, kGreen}));

  onBack->SetEnabled(false);
  scene->Find("front")->Add<RotateChannels>();
  // Two effects on one camera run in turn: the badge goes from green to blue to red.
  EXPECT_EQ(Look(), (std::array{kRed, kBlue, kGreen}));

  // The last effect draws into the frame itself, which still shows the picture before it when it fails.
  scene->Find("front")->Add<FailHalfway>();
  EXPECT_EQ(Look(), (std::array{kRed, kBlue, kGreen}));
  ExpectProblems(1, 0);
}

TEST_F(CameraTest, ATargetTextureShowsUprightAndTransparentInTheSameFrame) {
  const auto scene = Spawn(R"(<Node name="scene">
    <Camera name="screen" layers="Default" background="#0000FF"/>
    <Camera name="rig" depth="5" layers="Model" background="#00000000" orthographicSize="1" pos="50 0"/>
    <SpriteRenderer name="model" layer="Model" sprite="quarters" color="#FFFFFF80" pos="50 0"/>
    <SpriteRenderer name="portrait"/>
  </Node>)");
  // At 100 pixels to a unit the portrait is 4 by 2 units, just what the rig sees with a size of 1,
  // so the model appears at its own scale.
  const auto target = std::make_shared<RenderTexture>(400, 200);
  scene->Find<Camera>("rig")->SetTargetTexture(target);
  scene->Find<SpriteRenderer>("portrait")->SetSprite(Sprite::FromTexture(target));
  Capture();
  // Red at 128/255 over blue gives 128 and 127. The rig has the greater depth, yet its picture
  // must be ready when the screen camera draws the portrait.
  EXPECT_THAT(At(-0.4f, 0.4f), LooksLike(Pixel{128, 0, 127, 255}));
  EXPECT_EQ(At(-0.6f, 0.4f), kBlue);
}

TEST_F(CameraTest, TemporariesAreReusedOnlyOnceLetGo) {
  auto first = RenderTexture::Temporary(8, 8);
  // A plain pointer, as a second shared one would keep the texture in use after `first` lets go.
  const RenderTexture* const address = first.get();
  EXPECT_NE(RenderTexture::Temporary(8, 8), first);
  first = nullptr;
  EXPECT_EQ(RenderTexture::Temporary(8, 8).get(), address);
}

TEST_F(CameraTest, ConvertsPointsAndPicksTheNearestCollider) {
  const auto scene = Spawn(R"(<Node name="scene">
    <Camera name="camera" pos="1 0 -20"/>
    <CircleCollider2D name="head" pos="1 1 -1" offset="0 1" radius="1"/>
    <BoxCollider2D name="body" pos="1 0" boxSize="4 1" scale="-1 2" rot="90"/>
    <BoxCollider2D name="tooFar" pos="0 0 6" boxSize="50 50"/>
    <BoxCollider2D name="behind" pos="0 0 -21" boxSize="50 50"/>
  </Node>)");
  const auto camera = scene->Find<Camera>("camera");
  // A unit is 100 pixels and the middle of the screen is (540, 960). The point lies (1, 3) from
  // the camera, hence (640, 1260).
  EXPECT_THAT(camera->WorldToScreenPoint({2, 3, 0}), IsNear(Vec2(640, 1260)));
  EXPECT_THAT(camera->ScreenToWorldPoint({0, 0}), IsNear(Vec3(-4.4f, -9.6f, 0)));

  const auto hitAt = [&](float x, float y) {
    // From z = -20 a length of 25 reaches z = 5, which stops short of `tooFar` at 6, and `behind`
    // lies at the camera's back.
    const auto hit = Collider2D::Raycast(*camera, camera->WorldToScreenPoint({x, y, 0}), 25);
    return hit ? hit->GetNode().Name() : "";
  };
  EXPECT_EQ(hitAt(1, 1.5f), "head");
  // Scaled and turned, the 4 by 1 box is 2 wide and 4 high around (1, 0), so this is just inside
  // its lower right corner and x = 2.1 is outside. At (1, 1.5) the head covers it, being nearer by
  // one unit.
  EXPECT_EQ(hitAt(1.9f, -1.9f), "body");
  EXPECT_EQ(hitAt(2.1f, 0), "");
}

}  // namespace
}  // namespace Engine
