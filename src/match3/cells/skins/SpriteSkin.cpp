/*
 * Shows a cell as one sprite. The `SpriteManager` finds the sprite from the cell type and either
 * colour and hp or a data string, and the renderer then draws it. After `Dispose` the renderer is
 * gone, and setting a sprite or an order has no effect.
 */
#include "match3/cells/skins/SpriteSkin.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "match3/cells/SpriteManager.h"

namespace Zorvik::Match3Core {

SpriteSkin::SpriteSkin(const Ref<Node>& parent, bool haveAnim, int sortingOrder)
    : BaseSkin(parent, haveAnim), sprite_(transform->Add<SpriteRenderer>()) {
  sprite_->SetSortingOrder(sortingOrder);
}

void SpriteSkin::SetSkin(CellType type, ColorType color, int hp) {
  SetSkin(SpriteManager::Instance().GetCellSprite(type, color, hp));
}

void SpriteSkin::SetSkin(CellType type, std::string_view data) {
  SetSkin(SpriteManager::Instance().GetCellSprite(type, data));
}

void SpriteSkin::SetSkin(std::shared_ptr<Sprite> sprite) {
  if (sprite_) sprite_->SetSprite(std::move(sprite));
}

int SpriteSkin::Order() const {
  return sprite_ ? sprite_->SortingOrder() : 0;
}

void SpriteSkin::SetOrder(int order) {
  if (!sprite_) return;
  sprite_->SetSortingOrder(order);
  onOrderChange.Emit(order);
}

void SpriteSkin::Dispose() {
  // Must come before the renderer is dropped, or the picture would stay on it.
  SetSkin(nullptr);
  sprite_ = nullptr;
}

bool SpriteSkin::ResetColor() {
  // Cleared even when there is no renderer left.
  hasChangeAlpha = false;
  if (!sprite_) return false;
  sprite_->SetColor(Color::White());
  return true;
}

}  // namespace Zorvik::Match3Core
