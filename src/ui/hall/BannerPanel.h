#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/config/BookRecords.h"
#include "engine/scene/Node.h"

namespace Zorvik::UI {

class VHScrollRectComponent;

/// A carousel of story banners with page dots. Each banner opens its book at its chapter, paragraph and node.
class BannerPanel final : public Component {
public:
  /// Builds a banner for each row of the banner list that has its picture and its book. Without a scroll view on
  /// `parentScroll` the banners cannot be dragged; `isShowFlag` gives two or more of them page dots.
  void Init(const Ref<Node>& parentScroll, bool isShowFlag);
  /// Lights the dot of that page.
  void OnScrollEnd(int pageIndex);

  int BannerCount() const { return bannerCount_; }

  void Describe(Fields& fields) override;

private:
  bool MakeBanner(const BannerData& row, Vec2 adaptSize);
  void MakeDots();

  Ref<Node> itemTemplate_;
  Ref<Node> flagTemplate_;
  Ref<VHScrollRectComponent> scrollView_;
  std::vector<Ref<Node>> flagItemList_;
  int bannerCount_ = 0;
  int selectIndex_ = 0;
};

}  // namespace Zorvik::UI
