/*
 * Declares a skin whose picture, order and colour live in one sprite renderer, held from
 * construction until `Dispose`.
 */
#pragma once

#include <memory>

#include "match3/cells/skins/BaseSkin.h"

namespace Engine {
struct Sprite;
}

namespace Zorvik::Match3Core {

/// A skin of one sprite, chosen by the `SpriteManager`'s naming rules.
class SpriteSkin final : public BaseSkin {
public:
  SpriteSkin(const Ref<Node>& parent, bool haveAnim, int sortingOrder);

  void SetSkin(CellType type, ColorType color, int hp) override;
  void SetSkin(CellType type, std::string_view data) override;
  // The other two look up a sprite and end here; null clears the picture.
  void SetSkin(std::shared_ptr<Sprite> sprite);
  int Order() const override;
  // Also emits `onOrderChange`, which the constructor does not.
  void SetOrder(int order) override;
  void Dispose() override;
  Ref<SpriteRenderer> GetSpriteRenderer() const override { return sprite_; }
  bool ResetColor() override;

private:
  Ref<SpriteRenderer> sprite_;
};

}  // namespace Zorvik::Match3Core
