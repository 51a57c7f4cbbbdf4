/*
 * Checks that a press is turned into the name of the body part whose collider lies under it, and
 * that nothing is sent for a miss or a part out of reach. A probe over the whole screen takes the
 * taps, and a bus listener collects the names in order.
 */
#include "CastFixture.h"
#include "characters/ColliderCheckComponent.h"
#include "core/ConstDefine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider2D.h"
#include "engine/ui/graphics/Image.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

using ColliderCheckTest = CastTest;

TEST_F(ColliderCheckTest, APressOnABodyPartNamesItAndAPressBesideItNothing) {
  UI::UIManager& ui = UI::UIManager::Instance();
  const Ref<Node> probe = Node::Create("probe", ui.GetUILayerTransform(UI::UILayer::Notice));
  probe->Rect().Fill();
  // The image is there to be hit by the taps, not to be seen.
  probe->Add<Image>()->SetColor(Color::Clear());
  probe->Add<ColliderCheckComponent>();

  const Vec2 centre = Vec2(Screen::PixelSize()) / 2.0f;
  const Camera& camera = ui.UICamera();
  const Ref<Node> head = Node::Create("head");
  head->SetPosition(camera.ScreenToWorldPoint(centre) + Vec3(0, 0, 5));
  head->Add<BoxCollider2D>()->SetSize(Vec2(2));
  const Ref<Node> far = Node::Create("leftHand");
  // Five units past the reach; taking kMaxDistance off again below leaves it as deep as the head,
  // and the same press then finds it.
  far->SetPosition(camera.ScreenToWorldPoint(centre / 2.0f) + Vec3(0, 0, ColliderCheckComponent::kMaxDistance + 5));
  far->Add<BoxCollider2D>()->SetSize(Vec2(2));

  std::vector<std::string> touched;
  Scope listener;
  Bus::Subscribe(listener, ConstDefine::Event_GarderobeCollider,
                 [&](const std::string& part) { touched.push_back(part); });
  Game().Tap(centre);
  Game().Tap(centre / 2.0f);
  // The corner lies over neither box, so this press adds no name.
  Game().Tap(Vec2(10, 10));
  EXPECT_THAT(touched, ElementsAre("head")) << "the hand lies too far behind the screen";
  far->SetPosition(far->Position() - Vec3(0, 0, ColliderCheckComponent::kMaxDistance));
  Game().Tap(centre / 2.0f);
  EXPECT_THAT(touched, ElementsAre("head", "leftHand"));
}

}  // namespace
}  // namespace Zorvik
