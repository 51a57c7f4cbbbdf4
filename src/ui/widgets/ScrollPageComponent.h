#pragma once

#include <deque>

#include "core/Prelude.h"
#include "engine/base/Signal.h"
#include "engine/tween/Tween.h"

namespace Engine {
class ScrollRect;
}

namespace Zorvik::UI {

class ScrollDotNavigateComponent;

/// Makes the horizontal scroll view on its node show one child of its content at a time, in a ring if `isLoop`.
class ScrollPageComponent final : public Component {
public:
  /// Runs when it starts. An owner that rebuilds the pages calls it again.
  void Init();
  void ResetItems();

  /// At once.
  void SetCurrentPage(int index);
  /// Ignored while it is already scrolling. In a ring, `index` may lie beyond either end.
  void ScrollToPage(int index);
  void NextPage(bool forward) { ScrollToPage(pageIndex_ + (forward ? 1 : -1)); }

  /// The page position nearest to the view's centre.
  int CaculateCurrentPageIndex() const;
  /// In a ring, carries pages from one end to the other so that the view never runs out of them.
  void UpdateContentPos();
  void UpdateRealPageIndex();

  int RealPageIndex() const { return realPageIndex_; }
  int ItemNum() const { return static_cast<int>(itemList_.size()); }
  bool IsScroll() const { return tween_.IsActive(); }
  float ScrollTime() const { return scrollTime_; }
  bool IsDragging() const;

  void Describe(Fields& fields) override;

  /// With the real page index.
  Signal<int> onScrollStart;
  Signal<int> onScrollEnd;
  bool isCanDrag = true;

private:
  void Start() override;
  void Update() override;
  void OnEndDrag();
  void FitContent();
  float ContentXOf(int index) const;
  Node& Content() const;

  Ref<ScrollDotNavigateComponent> dotNavigate_;
  Ref<ScrollRect> scrollRect_;
  bool isLoop_ = false;
  float scrollTime_ = 0.1f;

  std::deque<Ref<Node>> itemList_;
  Vec2 itemSize_{0};
  int realPageIndex_ = 0;
  int pageIndex_ = 0;
  int offsetPage_ = 0;
  bool isInit_ = false;
  Tween tween_;
};

}  // namespace Zorvik::UI
