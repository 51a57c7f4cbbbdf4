#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// A row or a column. A child keeps its size, unless a size fitter or a `LayoutElement` of its own asks for another.
class LinearLayout : public LayoutGroup {
public:
  float PreferredSize(Axis axis) const override;
  void Describe(Fields& fields) override;

protected:
  explicit LinearLayout(Axis direction) : direction_(direction) {}

private:
  void ArrangeChildren(Axis axis) override;
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);
  float ItemSize(Node& item, Axis axis) const;

  Axis direction_;
  bool fitsChildren_ = false;
  bool stretches_ = false;
};

class HorizontalLayout final : public LinearLayout {
public:
  HorizontalLayout() : LinearLayout(kHorizontal) {}
};

class VerticalLayout final : public LinearLayout {
public:
  VerticalLayout() : LinearLayout(kVertical) {}
};

}  // namespace Engine
