#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/BookRecords.h"
#include "core/config/ItemRecords.h"
#include "core/config/LookRecords.h"
#include "core/config/ProgressRecords.h"
#include "core/config/ReaderRecords.h"
#include "core/config/RoleRecords.h"
#include "core/config/ServiceRecords.h"
#include "core/config/ShopRecords.h"
#include "core/singleton/Singleton.h"
#include "engine/base/OrderedMap.h"

namespace Zorvik {

struct BannerAudience;

/// The tables of content/tables. A lookup gives a copy, and a zeroed record where nothing matches; lists are in table
/// order. An absent text is empty. Only `Init` changes the dictionaries.
class ConfigManager final : public Singleton<ConfigManager> {
public:
  ConfigManager();
  ~ConfigManager() override;

  /// Reads every table. The first fault is logged and ends the loading, and then the answer is false.
  bool Init();

  ChapterData GetChapterData(int bookId, int chapter) const;
  /// Chapters 1, 2, 3 and so on, up to the first gap.
  std::vector<ChapterData> GetChapterDataListById(int bookId) const;
  std::vector<RandomNameData> GetRandomNameList() const;
  PayNodeData GetPayNodeData(std::string_view payPoint) const;
  BgEffectData GetBgEffectData(std::string_view bgName) const;
  /// The current book's unpaid choices that the player has passed, nearest first; else one banner for a popular book.
  std::vector<BannerData> GetBannerList() const;
  std::vector<BannerData> GetBannerList(const BannerAudience& audience) const;

  RoleData GetRoleDataById(int roleId) const;
  /// These two warn of a missing look.
  AppearanceData GetAppearanceData(std::string_view resPath, int position, int type) const;
  AppearanceInfoData GetAppearanceInfoData(int id) const;
  AppearanceData GetAppearanceDataByAppearanceId(int id) const;
  std::vector<AppearanceData> GetAppearanceDatasByRoleName(std::string_view roleName) const;
  std::vector<AppearanceData> GetAllAppearanceData() const;
  RoleApprearancePayData GetRoleApprearancePayData(std::string_view apprearancePayId) const;

  /// A good of the genre `All` belongs to every genre.
  std::vector<GoodData> GetGoodListByType(GoodGenre genre, int type) const;
  GoodData GetGoodListById(GoodGenre genre, int type, int id) const;
  GoodData GetGoodDataByProductId(std::string_view productId) const;
  PromotionData GetPromotionDataByProductId(std::string_view productId) const;
  PromotionData GetPromotionDataById(int id) const;
  ActivityConditionData GetActivityConditionById(int id) const;
  ItemData GetItemDataByItemId(int itemId) const;

  /// The daily rewards of the week that the next sign-in falls in, by day.
  std::vector<SignData> GetSevenDaySignDataList() const;
  std::vector<SignData> GetSevenDaySignDataList(int signInTime) const;
  /// The milestones, by day.
  std::vector<SignData> GetSignAwardDataList() const;
  SignData GetSignDataBySignDay(int day) const;

  std::vector<TaskData> GetTaskDataByGenre(TaskGenre genre) const;
  AchievementData GetAchievementData(int id) const;
  bool TryGetEliminateLevelData(int level, EliminateLevelData& data) const;
  std::vector<SupportData> GetSupportDataByGenere(int genre) const;
  AdjustDotData GetAdjustPointToken(std::string_view adjustPoint) const;

  static int ChapterKey(int bookId, int chapter);
  static std::string LookKey(std::string_view roleName, int position, int type);

  OrderedMap<int, StoryBookData> storyBookDataDic;
  OrderedMap<std::string, AppearanceData> dressDataDic;
  OrderedMap<int, AppearanceInfoData> appearanceInfoDic;
  OrderedMap<int, RoleData> roleDataDic;
  OrderedMap<int, SceneData> sceneDataDic;
  OrderedMap<int, ChapterData> chapterDataDic;
  OrderedMap<int, GoodData> goodDataDic;
  OrderedMap<int, ItemData> itemDataDic;
  OrderedMap<int, GiftData> giftDataDic;
  OrderedMap<int, SignData> signDataDic;
  OrderedMap<int, RandomNameData> randomNameDataDic;
  OrderedMap<std::string, PayNodeData> payNodeDic;
  OrderedMap<std::string, GlobalData> globalDic;
  OrderedMap<std::string, BgEffectData> bgEffectDic;
  OrderedMap<int, BannerData> bannerDic;
  OrderedMap<int, TaskData> taskDict;
  OrderedMap<std::string, RoleApprearancePayData> roleApprearancePayDic;
  OrderedMap<int, RoleMod> roleModDict;
  OrderedMap<std::string, AdjustDotData> adjustDotDataDic;
  OrderedMap<int, PromotionData> promotionGiftDic;
  OrderedMap<int, SupportData> supportDict;
  OrderedMap<int, EliminateRoleApprearanceData> eliminateRoleApprearanceDataDict;
  OrderedMap<std::string, EmotionData> emotionDic;
  OrderedMap<int, ActivityConditionData> activityConditionDic;
  OrderedMap<int, AchievementData> AchievementDataDict;
  OrderedMap<int, EliminateLevelData> EliminateLevelDataDict;
  OrderedMap<int, SuitData> suitDataDic;
};

}  // namespace Zorvik
