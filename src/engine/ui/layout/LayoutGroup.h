#pragma once

#include <vector>

#include "engine/ui/layout/Alignment.h"
#include "engine/ui/layout/LayoutController.h"

namespace Engine {

/// Places the active children of its node that have a rectangle, and anchors them to its top left corner.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
  Insets Padding() const { return padding_; }
  void SetPadding(Insets padding);
  /// Between columns and between rows.
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing);
  void SetAlignment(Alignment alignment);

  void Describe(Fields& fields) override;

protected:
  std::vector<Node*> Items() const;
  float PaddingAlong(Axis axis) const;
  /// The size within the padding.
  float Room(Axis axis) const;
  /// From the left or top edge to the start of aligned content of this size.
  float AlignedStart(Axis axis, float contentSize) const;
  /// `start` is from the left or top edge.
  static void Place(Node& item, Axis axis, float start, float size);

private:
  Insets padding_;
  Vec2 spacing_{0};
  Alignment alignment_ = Alignment::TopLeft;
};

}  // namespace Engine
