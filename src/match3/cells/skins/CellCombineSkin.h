#pragma once

#include "core/Prelude.h"
#include "engine/base/Ref.h"

namespace Engine {
class Node;
class SpriteRenderer;
}  // namespace Engine

namespace Zorvik::Match3Core {

/// The sprite of one border tile of an area. Its user chooses the picture.
struct CellCombineSkin {
  CellCombineSkin(const Ref<Node>& parent, int sortingOrder);

  void Dispose();

  Ref<Node> node;
  Ref<SpriteRenderer> sprite;
};

}  // namespace Zorvik::Match3Core
