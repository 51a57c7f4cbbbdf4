/*
 * Dresses the glow behind a hinted piece: the kind picks the sprite, and for a plain piece the
 * colour picks both sprite and tint. `Init` fetches the renderer that `SetOrder` and `Reset` work
 * through, so it has to run before either of them.
 */
#include "match3/cells/CellOutLine.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "match3/board/EliminateCommonRes.h"

namespace Zorvik::Match3Core {
namespace {

constexpr int kRestOrder = 9;
constexpr float kScale = 1.05f;

constexpr Color kToolTint{1, 0.86f, 0.55f, 0.99f};
constexpr Color kTints[kColorCount] = {{1, 0.69f, 0.67f, 0.99f}, {0.71f, 1, 0.67f, 0.99f}, {0.62f, 0.89f, 1, 0.99f},
                                       {0.97f, 1, 0.59f, 0.99f}, {0.99f, 0.75f, 1, 0.99f}, {1, 0.84f, 0.66f, 0.99f}};

/// Empty for a kind that keeps the template's.
std::string SpriteName(CellType type, ColorType color) {
  if (type == CellType::normal) return fmt::format("f{}_out", ToInt(color));
  if (IsLineTool(type)) return "vfx_line_glow";
  if (type == CellType::tool_bomb) return "vfx_bomb_glow";
  if (type == CellType::tool_butterfly) return "vfx_fly_glow";
  return type == CellType::tool_same ? "vfx_same_glow" : "";
}

}  // namespace

void CellOutLine::Init(CellType cellType, ColorType color) {
  cellType_ = cellType;
  color_ = color;
  renderer_ = GetNode().Get<SpriteRenderer>();
  const std::string spriteName = SpriteName(cellType, color);
  if (!spriteName.empty()) renderer_->SetSprite(EliminateCommonRes::Instance().GetSprite(spriteName));
  // `none` is -1 and would index outside the tints, so a plain piece without a colour takes the
  // tool tint.
  renderer_->SetColor(cellType == CellType::normal && IsColor(color) ? kTints[ToInt(color)] : kToolTint);
  // Both line tools share one glow; the column's is the row's turned by 90 degrees.
  if (cellType == CellType::tool_col) GetNode().SetLocalAngle(90);
  Reset();
}

// Place and scale are local, so they are set after the new parent. The angle is left alone, and a
// column's glow keeps its turn.
void CellOutLine::SetParent(const Ref<Node>& parent) {
  GetNode().SetParent(parent);
  GetNode().SetLocalPosition(Vec3(0));
  GetNode().SetLocalScale(kScale);
}

void CellOutLine::SetOrder(int order) {
  renderer_->SetSortingOrder(order);
}

void CellOutLine::Reset() {
  SetOrder(kRestOrder);
}

}  // namespace Zorvik::Match3Core
