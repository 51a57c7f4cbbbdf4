#pragma once

#include <functional>
#include <vector>

#include "core/singleton/SingletonComponent.h"
#include "engine/base/Enum.h"

namespace Zorvik::Match3Core {

// The corner that the first copy takes.
ENGINE_ENUM(GridType, LeftUp, LeftDown, RightUp, RightDown);

/// Lays out rows and columns of copies of any node. The level's own board is built by `Board`.
class BoardMaker final : public SingletonComponent<BoardMaker> {
public:
  using Callback = std::function<void(const Ref<Node>& copy, int row, int column)>;

  void Init(Ref<Node> templateObject, Callback callback = {});

  /// Row by row, each copy where the original is. Nothing without an original.
  std::vector<Ref<Node>> CreatorBoard(int row, int column, const Ref<Node>& parent) const;
  /// Side by side by the original's rectangle, around a point given in fractions of the screen from its top left.
  std::vector<Ref<Node>> CreatorBoard(int row, int column, Vec2 boardCenter, GridType type,
                                      const Ref<Node>& parent) const;

private:
  std::vector<Ref<Node>> MakeCopies(int row, int column, const Ref<Node>& parent, const Callback& place) const;

  Ref<Node> templateObject_;
  Callback callback_;
};

}  // namespace Zorvik::Match3Core
