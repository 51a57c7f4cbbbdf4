#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Says what room a node asks of its layout group or size fitter. A negative size says nothing.
class LayoutElement final : public Component {
public:
  /// Null unless the node has an enabled one.
  static const LayoutElement* Of(const Node& node);

  /// An ignored node keeps its own place in a group: a background, a badge.
  bool IsIgnored() const { return isIgnored_; }
  void SetIgnored(bool isIgnored);
  void SetPreferredSize(Vec2 size);
  /// Its share of the room that is left over in a row or column.
  float Flexible() const { return flexible_; }

  /// What the node asks for when its content asks for `content`.
  std::optional<float> Adjust(Axis axis, std::optional<float> content) const;

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;

protected:
  void OnEnable() override { OnFieldsChanged(); }
  void OnDisable() override { OnFieldsChanged(); }

private:
  Vec2 min_{-1};
  Vec2 preferred_{-1};
  Vec2 max_{-1};
  float flexible_ = 0;
  bool isIgnored_ = false;
};

}  // namespace Engine
