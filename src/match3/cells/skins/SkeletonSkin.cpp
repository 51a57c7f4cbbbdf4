/*
 * Wraps a skeleton model as a skin and passes order, skin and animation on to its skeleton. The
 * model or its skeleton may be missing: then the order reads 0, setting it does nothing, and a
 * play request completes at once. The short `SetSkin` and both `Play` calls end in the long
 * `SetSkin`.
 */
#include "match3/cells/skins/SkeletonSkin.h"

#include "core/resource/RTemplate.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"

namespace Zorvik::Match3Core {
namespace {

constexpr int kFirstOrder = 10;

}  // namespace

SkeletonSkin::SkeletonSkin(const Ref<Node>& parent, const Ref<Node>& model, bool haveAnim)
    : BaseSkin(parent, haveAnim), model(model) {
  if (!model) return;
  model->SetParent(transform);
  model->SetLocalPosition(Vec3(0));
  skeleton = model->Get<SkeletonAnimation>();
  // Needs `skeleton`, so it follows the lookup.
  SetOrder(kFirstOrder);
}

std::unique_ptr<SkeletonSkin> SkeletonSkin::FromTemplate(std::string_view name, const Ref<Node>& parent, int order) {
  const Ref<Node> model = RTemplate::Instance().Instantiate(TEMPLATETYPE::Piece, name, parent);
  auto skin = std::make_unique<SkeletonSkin>(parent, model, true);
  // Replaces the order 10 that the constructor has set.
  skin->SetOrder(order);
  return skin;
}

void SkeletonSkin::SetSkin(std::string_view skinName, std::string_view animName, bool loop) {
  SetSkin(skinName, animName, loop, Owner::Run(), {});
}

void SkeletonSkin::SetSkin(std::string_view skinName, std::string_view animName, bool loop, Owner owner,
                           std::function<void()> onComplete) {
  if (!skeleton) {
    if (onComplete) onComplete();
    return;
  }
  if (!skinName.empty() && skeleton->HasSkin(skinName)) skeleton->SetSkin(skinName);
  // The skin may have changed by now, but no animation starts and `onComplete` is not called.
  if (animName.empty()) return;
  skeleton->ClearTracks();
  const Ref<TrackEntry> entry = skeleton->Play(animName, loop);
  if (entry && onComplete) entry->OnComplete(std::move(owner), std::move(onComplete));
}

int SkeletonSkin::Order() const {
  return skeleton ? skeleton->SortingOrder() : 0;
}

void SkeletonSkin::SetOrder(int order) {
  if (skeleton) skeleton->SetSortingOrder(order);
}

}  // namespace Zorvik::Match3Core
