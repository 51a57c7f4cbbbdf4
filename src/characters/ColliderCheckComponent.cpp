/*
 * Casts a ray from the interface camera through a press of the first finger and publishes the name
 * of the node it meets.
 */
#include "characters/ColliderCheckComponent.h"

#include "core/ConstDefine.h"
#include "engine/render/Collider2D.h"
#include "ui/window/UIManager.h"

namespace Zorvik {

namespace {
const RegisterComponent<ColliderCheckComponent> kRegistration("ColliderCheckComponent");
constexpr int kPrimaryFinger = 0;
}  // namespace

void ColliderCheckComponent::OnPointer(const PointerEvent& event) {
  if (event.type != PointerEventType::Down || event.fingerId != kPrimaryFinger) return;
  const Ref<Collider2D> hit = Collider2D::Raycast(UIManager::Instance().UICamera(), event.position, kMaxDistance);
  // A press that meets no collider within kMaxDistance publishes nothing.
  if (hit) Bus::Publish(ConstDefine::Event_GarderobeCollider, hit->GetNode().Name());
}

}  // namespace Zorvik
