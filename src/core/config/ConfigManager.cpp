/*
 * Answers queries over the loaded tables. A query goes straight to a row by key, scans a table
 * with `RowsWhere` or `FirstRowWhere`, or walks consecutive chapter keys. Chapters and looks have
 * composite keys, so `ChapterKey` and `LookKey` must build them exactly as the dictionaries hold
 * them. An empty dictionary is no error here: the answer is then a default record or an empty
 * list.
 */
#include "core/config/ConfigManager.h"

#include <algorithm>

#include "core/config/TableSearch.h"
#include "economy/sign/SignManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Zorvik {
namespace {

// The room for chapters among a book's keys: chapter 10001 of book 1 would get 20001, the key of
// chapter 1 of book 2.
constexpr int kChapterKeysPerBook = 10000;
constexpr int kDaysPerWeek = 7;
constexpr int kWeeksPerSignCycle = 3;

/// A role's name has two parts, as in "role_me".
std::string RoleOfLookKey(std::string_view key) {
  // The key "role_me_2_5" gives "role_me", without position and type. `at` needs both parts, so a
  // key must contain an underscore.
  const auto parts = Split(key, '_');
  return fmt::format("{}_{}", parts.at(0), parts.at(1));
}

// The type has to match even for a good of genre `All`. Asking for `All` finds the goods marked
// `All` and no others.
bool IsSoldAs(const GoodData& good, GoodGenre genre, int type) {
  return (good.genre == genre || good.genre == GoodGenre::All) && good.type == type;
}

std::vector<SignData> SortedByDay(std::vector<SignData> rows) {
  // Stable, so rows that share a day stay in table order.
  std::ranges::stable_sort(rows, {}, &SignData::day);
  return rows;
}

}  // namespace

// Book 12, chapter 3 gives 12 * 10000 + 3 = 120003. The sum is done in 64 bits because overflow of
// an int is undefined.
int ConfigManager::ChapterKey(int bookId, int chapter) {
  // Ids from a damaged save may be anything: wrap, never overflow.
  return static_cast<int>(std::int64_t{bookId} * kChapterKeysPerBook + chapter);
}

std::string ConfigManager::LookKey(std::string_view roleName, int position, int type) {
  return fmt::format("{}_{}_{}", roleName, position, type);
}

ChapterData ConfigManager::GetChapterData(int bookId, int chapter) const {
  return chapterDataDic.ValueOr(ChapterKey(bookId, chapter));
}

std::vector<ChapterData> ConfigManager::GetChapterDataListById(int bookId) const {
  std::vector<ChapterData> chapters;
  // The lookup is also the loop's condition: with rows for chapters 1, 2 and 4 the list holds 1
  // and 2, and without a chapter 1 it is empty.
  for (int number = 1; const ChapterData* row = chapterDataDic.Find(ChapterKey(bookId, number)); ++number)
    chapters.push_back(*row);
  return chapters;
}

std::vector<RandomNameData> ConfigManager::GetRandomNameList() const {
  return RowsWhere(randomNameDataDic, [](const RandomNameData&) { return true; });
}

PayNodeData ConfigManager::GetPayNodeData(std::string_view payPoint) const {
  return payNodeDic.ValueOr(payPoint);
}

BgEffectData ConfigManager::GetBgEffectData(std::string_view bgName) const {
  return bgEffectDic.ValueOr(bgName);
}

RoleData ConfigManager::GetRoleDataById(int roleId) const {
  return roleDataDic.ValueOr(roleId);
}

AppearanceData ConfigManager::GetAppearanceData(std::string_view resPath, int position, int type) const {
  if (const AppearanceData* look = dressDataDic.Find(LookKey(resPath, position, type))) return *look;
  Log::Warning("can't find apprearanceData roleId = {}, position = {}, type = {}", resPath, position, type);
  return {};
}

AppearanceInfoData ConfigManager::GetAppearanceInfoData(int id) const {
  if (const AppearanceInfoData* info = appearanceInfoDic.Find(id)) return *info;
  Log::Warning("can't find GarderobeInfoData id = {}", id);
  return {};
}

AppearanceData ConfigManager::GetAppearanceDataByAppearanceId(int id) const {
  return FirstRowWhere(dressDataDic, [&](const AppearanceData& look) { return look.appearanceId == id; });
}

std::vector<AppearanceData> ConfigManager::GetAppearanceDatasByRoleName(std::string_view roleName) const {
  std::vector<AppearanceData> looks;
  for (const auto& [key, look] : dressDataDic) {
    // The role is read from the key, not from the row's `roleName`, so the caller must pass the
    // two-part form.
    if (RoleOfLookKey(key) == roleName) looks.push_back(look);
  }
  return looks;
}

std::vector<AppearanceData> ConfigManager::GetAllAppearanceData() const {
  std::vector<AppearanceData> looks;
  // `emplace_back` returns the copy just added, so the role name goes into that copy and the
  // table's row keeps its own.
  for (const auto& [key, look] : dressDataDic) looks.emplace_back(look).roleName = RoleOfLookKey(key);
  return looks;
}

RoleApprearancePayData ConfigManager::GetRoleApprearancePayData(std::string_view apprearancePayId) const {
  return roleApprearancePayDic.ValueOr(apprearancePayId);
}

std::vector<GoodData> ConfigManager::GetGoodListByType(GoodGenre genre, int type) const {
  return RowsWhere(goodDataDic, [&](const GoodData& good) { return IsSoldAs(good, genre, type); });
}

GoodData ConfigManager::GetGoodListById(GoodGenre genre, int type, int id) const {
  const GoodData* good = goodDataDic.Find(id);
  return good && IsSoldAs(*good, genre, type) ? *good : GoodData{};
}

GoodData ConfigManager::GetGoodDataByProductId(std::string_view productId) const {
  // A good without a product id is not the answer to a payment without one.
  if (productId.empty()) return {};
  return FirstRowWhere(goodDataDic, [&](const GoodData& good) { return good.googleId == productId; });
}

PromotionData ConfigManager::GetPromotionDataByProductId(std::string_view productId) const {
  const int goodId = GetGoodDataByProductId(productId).goodId;
  return FirstRowWhere(promotionGiftDic, [&](const PromotionData& promotion) { return promotion.goodId == goodId; });
}

PromotionData ConfigManager::GetPromotionDataById(int id) const {
  return promotionGiftDic.ValueOr(id);
}

ActivityConditionData ConfigManager::GetActivityConditionById(int id) const {
  return activityConditionDic.ValueOr(id);
}

ItemData ConfigManager::GetItemDataByItemId(int itemId) const {
  return itemDataDic.ValueOr(itemId);
}

std::vector<SignData> ConfigManager::GetSevenDaySignDataList() const {
  return GetSevenDaySignDataList(SignManager::Instance().signInTime);
}

std::vector<SignData> ConfigManager::GetSevenDaySignDataList(int signInTime) const {
  // Whole weeks done, then the week's place in a cycle of three, then days. After 16 sign-ins, 16
  // / 7 = 2, 2 % 3 = 2 and 2 * 7 = 14, so days 15 to 21 match; after 21 the result is 0 and days 1
  // to 7 match again. A negative count is taken as 0.
  const int daysBefore = std::max(signInTime, 0) / kDaysPerWeek % kWeeksPerSignCycle * kDaysPerWeek;
  return SortedByDay(RowsWhere(signDataDic, [&](const SignData& row) {
    return row.type == SignData::kDaily && row.day > daysBefore && row.day <= daysBefore + kDaysPerWeek;
  }));
}

std::vector<SignData> ConfigManager::GetSignAwardDataList() const {
  return SortedByDay(RowsWhere(signDataDic, [](const SignData& row) { return row.type == SignData::kMilestone; }));
}

SignData ConfigManager::GetSignDataBySignDay(int day) const {
  return FirstRowWhere(signDataDic, [&](const SignData& row) { return row.day == day; });
}

std::vector<TaskData> ConfigManager::GetTaskDataByGenre(TaskGenre genre) const {
  return RowsWhere(taskDict, [&](const TaskData& task) { return task.genre == genre; });
}

AchievementData ConfigManager::GetAchievementData(int id) const {
  return AchievementDataDict.ValueOr(id);
}

bool ConfigManager::TryGetEliminateLevelData(int level, EliminateLevelData& data) const {
  // `data` is overwritten even on a miss, with a default row, so the return value is what tells a
  // found level from a missing one.
  data = EliminateLevelDataDict.ValueOr(level);
  return EliminateLevelDataDict.contains(level);
}

std::vector<SupportData> ConfigManager::GetSupportDataByGenere(int genre) const {
  return RowsWhere(supportDict, [&](const SupportData& row) { return row.genre == genre; });
}

AdjustDotData ConfigManager::GetAdjustPointToken(std::string_view adjustPoint) const {
  return adjustDotDataDic.ValueOr(adjustPoint);
}

}  // namespace Zorvik
