#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// A component that sets rectangles, again whenever something on or under its node has changed.
class LayoutController : public Component {
public:
  void OnFieldsChanged() override { MarkChanged(); }

protected:
  void OnEnable() override;
  void OnDisable() override;
  void MarkChanged();

  static void SetSizeAlong(Node& node, Axis axis, float size);

private:
  friend class LayoutPass;

  /// A node's own size is settled before its children are arranged.
  virtual void ResizeSelf(Axis) {}
  virtual void ArrangeChildren(Axis) {}

  std::optional<std::uint32_t> settledRevision_;
  Vec2 settledSize_{0};
};

}  // namespace Engine
