#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Equal cells, filled row by row from the top left. Each row is aligned by itself, so a short last one can centre,
/// unless the columns are kept in line: then the rows are aligned as one block and a short last row starts at the
/// first column, as in a shelf of items.
class GridLayout final : public LayoutGroup {
public:
  Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size);
  /// 0: as many as fit.
  void SetColumns(int columns);
  void SetAlignsColumns(bool aligns);

  float PreferredSize(Axis axis) const override;
  void Describe(Fields& fields) override;

private:
  void ArrangeChildren(Axis axis) override;
  int ColumnCount() const;
  /// The length of that many cells with the spacing between them.
  float Span(Axis axis, int cells) const;

  Vec2 cellSize_{100};
  int columns_ = 0;
  bool alignsColumns_ = false;
};

}  // namespace Engine
