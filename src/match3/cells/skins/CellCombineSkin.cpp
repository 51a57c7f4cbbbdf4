/*
 * Creates the node and renderer of a tile, and on disposal empties the renderer and lets go of it,
 * keeping `node`.
 */
#include "match3/cells/skins/CellCombineSkin.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace Zorvik::Match3Core {

CellCombineSkin::CellCombineSkin(const Ref<Node>& parent, int sortingOrder)
    : node(Node::Create("combine_skin", parent)), sprite(node->Add<SpriteRenderer>()) {
  sprite->SetSortingOrder(sortingOrder);
}

void CellCombineSkin::Dispose() {
  if (sprite) sprite->SetSprite(nullptr);
  sprite = nullptr;
}

}  // namespace Zorvik::Match3Core
