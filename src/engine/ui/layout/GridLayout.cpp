/*
 * Lays items out in equal cells. The column count is either set or worked out from the node's
 * width, and both the preferred size and the placing start from it. It is not stored, so the
 * vertical turn counts the columns again from the width that the horizontal turn has settled.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const RegisterComponent<GridLayout> kRegistration("GridLayout");

/// Keeps a column that fits exactly from being lost to rounding.
constexpr float kFitTolerance = 0.01f;

// Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows, and no items make none.
int RowCount(int items, int columns) {
  return (items + columns - 1) / columns;
}

}  // namespace

void GridLayout::SetCellSize(Vec2 size) {
  cellSize_ = size;
  MarkChanged();
}

void GridLayout::SetColumns(int columns) {
  columns_ = columns;
  MarkChanged();
}

void GridLayout::SetAlignsColumns(bool aligns) {
  alignsColumns_ = aligns;
  MarkChanged();
}

float GridLayout::PreferredSize(Axis axis) const {
  const int count = static_cast<int>(Items().size());
  const int cells = axis == kHorizontal ? std::min(count, ColumnCount()) : RowCount(count, ColumnCount());
  return Span(axis, cells) + PaddingAlong(axis);
}

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cellSize", cellSize_);
  fields("columns", columns_);
  fields("alignColumns", alignsColumns_);
}

void GridLayout::ArrangeChildren(Axis axis) {
  const std::vector<Node*> items = Items();
  const int count = static_cast<int>(items.size());
  const int columns = ColumnCount();
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // Of 7 items in 3 columns the last row has 7 - 6 = 1 left and is aligned as one cell. With the
    // columns in line, the full count makes it 3 cells wide, like the rows above.
    const int rowLength = alignsColumns_ ? count : count - row * columns;
    const int cells = axis == kHorizontal ? std::min(columns, rowLength) : RowCount(count, columns);
    const float offset = (axis == kHorizontal ? i % columns : row) * (cellSize_[axis] + Spacing()[axis]);
    Place(*items[i], axis, AlignedStart(axis, Span(axis, cells)) + offset, cellSize_[axis]);
  }
}

int GridLayout::ColumnCount() const {
  if (columns_ > 0) return columns_;
  // The floor of 1 keeps the division below from meeting zero or a negative pitch.
  const float pitch = std::max(1.0f, cellSize_.x + Spacing().x);
  // The last column has no spacing after it, so one spacing is added to the room: 320 wide with
  // cells of 100 and spacing of 10 gives 330 / 110 = 3.
  return std::max(1, FloorToInt((Room(kHorizontal) + Spacing().x + kFitTolerance) / pitch));
}

float GridLayout::Span(Axis axis, int cells) const {
  return cells * cellSize_[axis] + std::max(0, cells - 1) * Spacing()[axis];
}

}  // namespace Engine
