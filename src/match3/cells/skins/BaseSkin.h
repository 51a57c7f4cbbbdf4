#pragma once

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "match3/cells/CellType.h"
#include "match3/cells/ColorType.h"

namespace Engine {
class ClipPlayer;
class Node;
class SpriteRenderer;
}  // namespace Engine

namespace Zorvik::Match3Core {

/// What the player sees of a cell: a node named "SpriteSkin". Dropping the skin leaves the node to the scene.
class BaseSkin {
public:
  static constexpr std::string_view kNodeName = "SpriteSkin";

  BaseSkin(const BaseSkin&) = delete;
  BaseSkin& operator=(const BaseSkin&) = delete;
  virtual ~BaseSkin() = default;

  /// Puts it at the origin of `parent`, unturned and at scale 1.
  void SetTransformParent(const Ref<Node>& parent);
  /// One of the shared piece clips; false for a skin that was made without them.
  bool PlayClip(std::string_view name);

  virtual void SetSkin(CellType, ColorType, int /*hp*/) {}
  virtual void SetSkin(CellType, std::string_view /*data*/) {}
  virtual int Order() const = 0;
  virtual void SetOrder(int order) = 0;
  void AddOrder(int addOrder) { SetOrder(Order() + addOrder); }
  virtual void Dispose() {}
  /// Empty for a skeleton.
  virtual Ref<SpriteRenderer> GetSpriteRenderer() const { return {}; }
  /// Back to opaque white; false when there is no sprite to tint.
  virtual bool ResetColor() { return false; }

  Ref<Node> transform;
  Ref<ClipPlayer> anim;
  /// Tells a sprite skin's new sorting order to whatever is drawn over it.
  Signal<int> onOrderChange;
  /// An effect replaced the sprite or the material, so the pool will not reuse the skin.
  bool hasChangeMat = false;
  /// An effect faded it, so the pool will reset its colour.
  bool hasChangeAlpha = false;

protected:
  BaseSkin(const Ref<Node>& parent, bool haveAnim);
};

}  // namespace Zorvik::Match3Core
