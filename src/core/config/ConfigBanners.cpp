/*
 * Chooses the banners for the hall. Banners that advertise an unpaid choice in the current book
 * come first, ordered by nearness to the player's chapter; if none fits, one open book is
 * advertised instead. The choice reads the player only through BannerAudience, so it can run on
 * any audience passed in.
 */
#include <algorithm>
#include <cstdlib>

#include "core/config/BannerAudience.h"
#include "core/config/ConfigManager.h"
#include "core/config/TableSearch.h"
#include "economy/pay/PayManager.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"

namespace Zorvik {
namespace {

constexpr int kFirstParagraph = 10;
constexpr int kFirstNode = 10;

// An empty pay point never counts as unpaid, so a banner with both empty is left out. Chapter 2,
// paragraph 10 and node 30 give the key "2_10_30".
bool Tempts(const BannerData& banner, const BannerAudience& audience) {
  const auto isUnpaid = [&](const std::string& payPoint) { return !payPoint.empty() && !audience.hasPaid(payPoint); };
  return banner.bookId == audience.bookId && (isUnpaid(banner.pay_point1) || isUnpaid(banner.pay_point2)) &&
         audience.hasReadNode(fmt::format("{}_{}_{}", banner.chapter, banner.paragraph, banner.nodeNumber));
}

BannerData BannerOf(const StoryBookData& book) {
  BannerData banner;
  banner.image = book.bannerImage;
  banner.bookId = book.id;
  banner.chapter = 1;
  banner.paragraph = kFirstParagraph;
  banner.nodeNumber = kFirstNode;
  return banner;
}

}  // namespace

BannerAudience BannerAudience::Current() {
  // The raw pointer is captured by hasReadNode, so the audience must not outlive the book.
  const StoryBook* current = StoryManager::Instance().currentSelectBook;
  return {
      .bookId = current ? StoryManager::Instance().CurrentBookId() : 0,
      .chapter = current ? current->currentChapter : 0,
      .hasReadNode = [current](const std::string& key) { return current && current->nodeReadRecordDic.contains(key); },
      .hasPaid = [](const std::string& payPoint) { return PayManager::Instance().IsPayNode(payPoint); },
      .hasReadBook =
          [](int bookId) {
            const StoryBook* book = StoryManager::Instance().FindBook(bookId);
            return book && book->isRead;
          },
  };
}

std::vector<BannerData> ConfigManager::GetBannerList() const {
  return GetBannerList(BannerAudience::Current());
}

std::vector<BannerData> ConfigManager::GetBannerList(const BannerAudience& audience) const {
  auto banners = RowsWhere(bannerDic, [&](const BannerData& banner) { return Tempts(banner, audience); });
  // For a player in chapter 5, banners of chapters 3, 6 and 7 come out as 6, 3, 7: the distances
  // are 2, 1 and 2, and the stable sort keeps equal ones in their order.
  std::ranges::stable_sort(banners, {},
                           [&](const BannerData& banner) { return std::abs(banner.chapter - audience.chapter); });
  if (!banners.empty()) return banners;

  const auto books = RowsWhere(storyBookDataDic, [](const StoryBookData& book) { return book.isOpen; });
  if (books.empty()) return {};
  const auto appeal = [&](const StoryBookData& book) {
    // Pairs compare their first part first, so an unread book with 10 views beats a read one with
    // 900.
    return std::pair(!audience.hasReadBook(book.id), book.viewNum);
  };
  return {BannerOf(*std::ranges::max_element(books, {}, appeal))};
}

}  // namespace Zorvik
