/*
 * Lays the active children of the content side by side and moves the content until one of them
 * stands at the view's centre, by jump, tween or drag. `Init` must come first, as it measures the
 * page width that all positions rest on. `pageIndex_` is a position that in a ring may lie outside
 * the pages, and `UpdateRealPageIndex` wraps it into their range. `offsetPage_` is the number of
 * pages the ring has carried forward, less those carried back.
 */
#include "ui/widgets/ScrollPageComponent.h"

#include "engine/scene/Fields.h"
#include "engine/ui/controls/ScrollRect.h"
#include "ui/widgets/ScrollDotNavigateComponent.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<ScrollPageComponent> kRegistration("ScrollPageComponent");

constexpr float kFlingSpeed = 1000;
constexpr int kSparePages = 5;
constexpr Vec2 kCentre{0.5f};

}  // namespace

void ScrollPageComponent::Init() {
  if (!scrollRect_) scrollRect_ = GetNode().Get<ScrollRect>();
  // A repeated `Init` must not connect these again, or each drag would be handled twice.
  if (!std::exchange(isInit_, true)) {
    // A drag takes over from a page change still under way, leaving the content where it is.
    scrollRect_->dragBegan.Add(*this, [this] { tween_.Kill(); });
    scrollRect_->dragged.Add(*this, [this] { UpdateContentPos(); });
    scrollRect_->dragEnded.Add(*this, [this] { OnEndDrag(); });
  }
  itemSize_ = scrollRect_->GetNode().Rect().Size();
  Content().Rect().SetPivot(kCentre);
  Content().Parent()->Rect().SetPivot(kCentre);
  ResetItems();
  SetCurrentPage(realPageIndex_);
  if (dotNavigate_) dotNavigate_->InitToggleGroup();
}

void ScrollPageComponent::ResetItems() {
  if (!isInit_) return;
  itemList_.clear();
  offsetPage_ = 0;
  for (const Ref<Node>& page : Content().Children()) {
    page->Rect().SetPivot(kCentre);
    if (!page->IsActive()) continue;
    page->SetLocalPosition(Vec2(-ContentXOf(ItemNum()), 0));
    itemList_.push_back(page);
  }
  scrollRect_->SetHorizontal(ItemNum() > 1);
  FitContent();
}

void ScrollPageComponent::SetCurrentPage(int index) {
  realPageIndex_ = index;
  if (!isInit_ || index < 0 || index >= ItemNum()) return;
  // Carried pages return to their own places first, so that the index is a position again.
  if (offsetPage_ != 0) ResetItems();
  tween_.Kill();
  pageIndex_ = index;
  Content().SetLocalPosition(Vec2(ContentXOf(index), 0));
}

void ScrollPageComponent::ScrollToPage(int index) {
  if (IsScroll() || ItemNum() == 0) return;
  pageIndex_ = isLoop_ ? index : std::clamp(index, 0, ItemNum() - 1);
  // Comes before the start signal, which thus already reports the page being scrolled to.
  UpdateRealPageIndex();
  tween_ = Tween::MoveLocalX(Content(), ContentXOf(pageIndex_), scrollTime_)
               .SetUnscaled()
               .OnUpdate(*this, [this] { UpdateContentPos(); })
               .OnComplete(*this, [this] { onScrollEnd.Emit(RealPageIndex()); });
  onScrollStart.Emit(RealPageIndex());
}

int ScrollPageComponent::CaculateCurrentPageIndex() const {
  if (!scrollRect_->IsHorizontal()) return 0;
  return RoundToInt((ContentXOf(0) - Content().LocalPosition().x) / itemSize_.x);
}

void ScrollPageComponent::UpdateContentPos() {
  if (!isLoop_ || ItemNum() < 2) return;
  const auto xOf = [](const Ref<Node>& page) { return page->LocalPosition().x; };
  const float centre = -Content().LocalPosition().x;
  // With pages 100 wide at 50, 150 and 250 and the content at -260, the centre 260 is past the
  // last page, so the page at 50 moves to 350.
  for (; xOf(itemList_.back()) < centre; ++offsetPage_) {
    itemList_.front()->SetLocalPosition(Vec2(xOf(itemList_.back()) + itemSize_.x, 0));
    std::ranges::rotate(itemList_, itemList_.begin() + 1);
  }
  for (; xOf(itemList_.front()) > centre; --offsetPage_) {
    itemList_.back()->SetLocalPosition(Vec2(xOf(itemList_.front()) - itemSize_.x, 0));
    std::ranges::rotate(itemList_, itemList_.end() - 1);
  }
  FitContent();
}

void ScrollPageComponent::UpdateRealPageIndex() {
  // Adding the count handles negatives: of 3 pages, -1 becomes 2, and 3 becomes 0.
  if (ItemNum() > 0) realPageIndex_ = (pageIndex_ % ItemNum() + ItemNum()) % ItemNum();
}

bool ScrollPageComponent::IsDragging() const {
  return scrollRect_ && scrollRect_->IsDragging();
}

void ScrollPageComponent::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("dotNavigate", dotNavigate_);
  fields("scrollRect", scrollRect_);
  fields("isLoop", isLoop_);
  fields("scrollTime", scrollTime_);
  fields("isCanDrag", isCanDrag);
}

void ScrollPageComponent::Start() {
  if (!isInit_) Init();
}

void ScrollPageComponent::Update() {
  scrollRect_->SetEnabled(isCanDrag);
  if (dotNavigate_) dotNavigate_->SetToggle(realPageIndex_);
}

void ScrollPageComponent::OnEndDrag() {
  const float speed = scrollRect_->Velocity().x;
  int target = CaculateCurrentPageIndex();
  // A fling turns a page only if the drag has not done so: on page 1, a speed of -1200 leads to
  // page 2, but a drag that is already nearer to page 2 just settles there.
  if (scrollRect_->IsHorizontal() && std::abs(speed) > kFlingSpeed && target == pageIndex_)
    target += speed < 0 ? 1 : -1;
  ScrollToPage(target);
  // Otherwise the scroll view's own momentum could pull the content against the tween.
  scrollRect_->SetVelocity(Vec2(0));
}

// Far wider than the pages, so that the scroll view never meets an end of its own.
void ScrollPageComponent::FitContent() {
  Content().Rect().SetSize({itemSize_.x * ((ItemNum() + std::abs(offsetPage_)) * 2 + kSparePages), itemSize_.y});
}

float ScrollPageComponent::ContentXOf(int index) const {
  // The opposite of the page's own x, so that the two cancel out at the centre: at width 100, page
  // 2 stands at 250 and the content goes to -250.
  return (-0.5f - index) * itemSize_.x;
}

Node& ScrollPageComponent::Content() const {
  return *scrollRect_->Content();
}

}  // namespace Zorvik::UI
