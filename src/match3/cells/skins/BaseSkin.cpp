/*
 * Builds the node of a skin, with the shared clips if asked, and resets its pose under a new
 * parent.
 */
#include "match3/cells/skins/BaseSkin.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "match3/cells/SpriteManager.h"

namespace Zorvik::Match3Core {

BaseSkin::BaseSkin(const Ref<Node>& parent, bool haveAnim) : transform(Node::Create(std::string(kNodeName), parent)) {
  if (!haveAnim) return;
  anim = transform->Add<ClipPlayer>();
  for (const auto& clip : SpriteManager::Instance().Clips()) anim->AddClip(clip);
}

void BaseSkin::SetTransformParent(const Ref<Node>& parent) {
  if (!transform) return;
  transform->SetParent(parent);
  // Follows the change of parent, since these values are relative to it.
  transform->SetLocalPosition(Vec3(0));
  transform->SetLocalAngle(0);
  transform->SetLocalScale(1);
}

// Without `haveAnim` the constructor leaves `anim` empty, and this gives false.
bool BaseSkin::PlayClip(std::string_view name) {
  return anim && anim->Play(name);
}

}  // namespace Zorvik::Match3Core
