/*
 * Ties the purchases and gift claims noted by the item ledger to the chapters recorded in the
 * books. Each chapter has a text key made of a prefix, the book id and the chapter number;
 * BuyChapter hands that key over with the price and unlocks the chapter once the payment is
 * reported. FinishPurchases later reads the noted keys back and opens chapters that were paid for
 * but are still locked. It then settles the chapter gifts and last calls PayManager for its own
 * purchases.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/save/DataManager.h"
#include "economy/items/ItemManager.h"
#include "economy/pay/PayManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"

namespace Zorvik::StoryModel {
namespace {

// The underscore matters: "chapterGift_12_3" does not start with "chapter_", so a gift claim is
// not read as a chapter purchase.
constexpr std::string_view kChapterPurchase = "chapter_";
constexpr std::string_view kChapterGiftClaim = "chapterGift_";

/// The book and the chapter of a key that names them after `prefix`.
std::optional<std::pair<int, int>> ReadChapterKey(std::string_view key, std::string_view prefix = kChapterPurchase) {
  if (!key.starts_with(prefix)) return std::nullopt;
  const auto parts = Split(key.substr(prefix.size()), '_');
  // Exactly two numbers must follow the prefix: "chapter_12_3" gives book 12 and chapter 3, while
  // "chapter_12" and "chapter_12_3_1" give nothing.
  if (parts.size() != 2) return std::nullopt;
  const auto bookId = ParseNumber<int>(parts[0]);
  const auto chapter = ParseNumber<int>(parts[1]);
  if (!bookId || !chapter) return std::nullopt;
  return std::pair(*bookId, *chapter);
}

}  // namespace

std::string StoryManager::ChapterPurchase(int bookId, int chapter) {
  return fmt::format("{}{}_{}", kChapterPurchase, bookId, chapter);
}

std::string StoryManager::ChapterGiftClaim(int bookId, int chapter) {
  return fmt::format("{}{}_{}", kChapterGiftClaim, bookId, chapter);
}

void StoryManager::FinishChapterGifts() {
  const auto bookOf = [this](std::string_view rest) -> std::pair<StoryBook*, int> {
    // The empty prefix matches any text, so `rest` must be the bare "12_3" that follows the gift
    // prefix.
    const auto claim = ReadChapterKey(rest, {});
    StoryBook* book = claim ? FindBook(claim->first) : nullptr;
    return {book, claim ? claim->second : 0};
  };
  ItemManager::Instance().SettleNotes(
      kChapterGiftClaim,
      [&](std::string_view rest) {
        const auto [book, chapter] = bookOf(rest);
        // Also true when the key cannot be read or its book is not found. The next callback uses
        // `book` unchecked, so it may run only for claims that gave false here.
        return !book || book->chapterRewardRecordDic.ValueOr(chapter);
      },
      [&](std::string_view rest) {
        const auto [book, chapter] = bookOf(rest);
        book->chapterRewardRecordDic[chapter] = true;
        DataManager::Instance().SaveDataByType(ServerDataType::book);
      });
}

void StoryBook::BuyChapter(int chapter, int tickets, ItemChangeReason reason, std::string_view propsName,
                           const std::function<void(bool)>& paid) {
  ItemManager::Instance().CheckAndBuy(
      Item::Ticket, tickets, StoryManager::ChapterPurchase(Id(), chapter),
      [this, chapter, paid](bool isPaid) {
        // Unlocked and saved before `paid` is called, so the caller's callback already finds the
        // chapter open. `paid` is captured by value because the answer may come after BuyChapter
        // has returned.
        if (isPaid) {
          Unlock(chapter);
          DataManager::Instance().SaveDataByType(ServerDataType::book);
        }
        if (paid) paid(isPaid);
      },
      reason, propsName);
}

void StoryManager::FinishPurchases() {
  std::vector<std::string> opened;
  bool isOpenedNow = false;
  const OrderedMap<std::string, int> noted = ItemManager::Instance().NotedPurchases();
  for (const auto& [key, spent] : noted) {
    const auto purchase = ReadChapterKey(key);
    StoryBook* book = purchase ? FindBook(purchase->first) : nullptr;
    // Keys of another form, or of a book that is not found, stay noted.
    if (!book) continue;
    // If chapter 3 of book 12 is still locked, this call opens and saves it but keeps
    // "chapter_12_3" noted; a later call that finds it open lets the key go.
    if (!book->IsChapterLocked(purchase->second)) {
      opened.push_back(key);
      continue;
    }
    Log::Warning("chapter {} of book {} was paid for but not opened; it is opened now", purchase->second, book->Id());
    book->Unlock(purchase->second);
    isOpenedNow = true;
  }
  if (isOpenedNow) DataManager::Instance().SaveDataByType(ServerDataType::book);
  // Only the chapters that were open as the books were read: the others are not on the disk yet.
  ItemManager::Instance().ForgetPurchases(opened);
  FinishChapterGifts();
  PayManager::Instance().FinishPurchases();
}

}  // namespace Zorvik::StoryModel
