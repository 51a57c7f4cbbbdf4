#pragma once

#include "engine/scene/Component.h"
#include "match3/cells/CellType.h"
#include "match3/cells/ColorType.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zorvik::Match3Core {

/// The glow behind a piece that a hint points at.
class CellOutLine final : public Component {
public:
  /// Takes the shape and the tint of that piece.
  void Init(CellType cellType, ColorType color);
  CellType GetCellType() const { return cellType_; }
  ColorType GetColorType() const { return color_; }

  /// Centres it on `parent`, a little larger than the piece.
  void SetParent(const Ref<Node>& parent);
  void SetOrder(int order);
  /// Back behind the pieces.
  void Reset();

private:
  CellType cellType_ = CellType::none;
  ColorType color_ = ColorType::none;
  Ref<SpriteRenderer> renderer_;
};

}  // namespace Zorvik::Match3Core
