/*
 * Copies a template node into rows and columns. `Init` must supply the template first, as both
 * `CreatorBoard` overloads give an empty list without one. They share `MakeCopies` and differ only
 * in the placing function they hand it.
 */
#include "match3/board/BoardMaker.h"

#include "engine/platform/Screen.h"

namespace Zorvik::Match3Core {

void BoardMaker::Init(Ref<Node> templateObject, Callback callback) {
  templateObject_ = std::move(templateObject);
  callback_ = std::move(callback);
}

std::vector<Ref<Node>> BoardMaker::CreatorBoard(int row, int column, const Ref<Node>& parent) const {
  return MakeCopies(row, column, parent, {});
}

std::vector<Ref<Node>> BoardMaker::CreatorBoard(int row, int column, Vec2 boardCenter, GridType type,
                                                const Ref<Node>& parent) const {
  using enum GridType;
  if (!templateObject_ || type < LeftUp || type > RightDown) return {};

  // The signs point away from the starting corner, with y upwards: `LeftUp` gives (1, -1), so
  // columns run right and rows run down.
  const Vec2 growth(type == LeftUp || type == LeftDown ? 1 : -1, type == LeftDown || type == RightDown ? 1 : -1);
  const Vec2 step = templateObject_->Rect().Size() * growth;
  // The fraction (0.5, 0.5) becomes the origin; y is flipped because it is measured from the top.
  const Vec2 center = Vec2(boardCenter.x - 0.5f, 0.5f - boardCenter.y) * Screen::Size();
  // Half the span back from the centre: 3 columns of width 2 around 0 start at -2 and stand at -2,
  // 0 and 2.
  const Vec2 first = center - step * Vec2(column - 1, row - 1) / 2.0f;
  return MakeCopies(row, column, parent, [&](const Ref<Node>& copy, int r, int c) {
    const Vec3 point(first + step * Vec2(c, r), 0);
    if (type == LeftDown) return copy->SetLocalPosition(point);
    copy->SetPosition(point);
    copy->SetRotation(Vec3(0));
  });
}

std::vector<Ref<Node>> BoardMaker::MakeCopies(int row, int column, const Ref<Node>& parent,
                                              const Callback& place) const {
  std::vector<Ref<Node>> copies;
  if (!templateObject_) return copies;
  for (int r = 0; r < row; ++r) {
    for (int c = 0; c < column; ++c) {
      const Ref<Node> copy = copies.emplace_back(templateObject_->Clone(parent));
      if (place) place(copy, r, c);
      // Runs after placing, so the callback sees the copy where it will stand.
      if (callback_) callback_(copy, r, c);
    }
  }
  return copies;
}

}  // namespace Zorvik::Match3Core
