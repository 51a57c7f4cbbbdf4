#pragma once

#include <functional>
#include <memory>

#include "match3/cells/skins/BaseSkin.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Zorvik::Match3Core {

/// A skin around a node that carries a skeleton.
class SkeletonSkin final : public BaseSkin {
public:
  /// Takes `model` under the skin's node. It draws at order 10 until told otherwise.
  SkeletonSkin(const Ref<Node>& parent, const Ref<Node>& model, bool haveAnim);
  /// Around a new instance of a piece template, with the shared clips.
  static std::unique_ptr<SkeletonSkin> FromTemplate(std::string_view name, const Ref<Node>& parent, int order);

  /// Plays from the setup pose, in place of whatever played. An unknown or empty skin name keeps the skin, and an
  /// empty animation name plays nothing. `onComplete` runs at the end of each cycle; at once without a skeleton.
  void SetSkin(std::string_view skinName, std::string_view animName, bool loop, Owner owner,
               std::function<void()> onComplete);
  void SetSkin(std::string_view skinName, std::string_view animName, bool loop);
  using BaseSkin::SetSkin;

  void Play(std::string_view animName, bool loop = false) { SetSkin({}, animName, loop); }
  void Play(std::string_view animName, Owner owner, std::function<void()> onComplete) {
    SetSkin({}, animName, false, std::move(owner), std::move(onComplete));
  }

  int Order() const override;
  void SetOrder(int order) override;

  Ref<Node> model;
  Ref<SkeletonAnimation> skeleton;
};

}  // namespace Zorvik::Match3Core
