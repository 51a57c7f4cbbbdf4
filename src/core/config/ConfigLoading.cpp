/*
 * Fills the ConfigManager's maps from JSON resources. Each Table ties a resource name to a map and
 * a way to get a row's key; Init loads them in order and stops at the first failure, logging it
 * and returning false. Rows stored before the failure stay in the maps, so a false result means
 * the configuration is only partly filled.
 */
#include <functional>

#include "core/config/ConfigManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"

namespace Zorvik {
namespace {

struct Table {
  // The constructor is a template but the class is not: the row and key types disappear into the
  // store function, so tables of different rows fit in one array. The map is held by reference and
  // must outlive the Table.
  template <class Key, class Row, class KeyOf>
  Table(std::string_view name, OrderedMap<Key, Row>& rows, KeyOf keyOf) : name(name) {
    store = [&rows, keyOf](const JsonValue& json, std::string_view place) {
      const Row row = Json::FromValue<Row>(json, place);
      // std::invoke accepts both a member pointer, such as &StoryBookData::id, and a lambda. When
      // two rows share a key, the later one replaces the earlier.
      rows[std::invoke(keyOf, row)] = row;
    };
  }

  void Load() const {
    const std::string path = fmt::format("Json/{}", name);
    const auto text = Resources::ReadText(path);
    if (!text) throw Error("there is no resource {}", path);
    const JsonValue json = JsonValue::Parse(*text, path);
    int index = 0;
    // The place, "Json/book[0]" for the first book, lets a parsing error point at its row.
    for (const JsonValue& row : json.Items()) store(row, fmt::format("{}[{}]", path, index++));
  }

  std::string_view name;
  std::function<void(const JsonValue& row, std::string_view place)> store;
};

}  // namespace

ConfigManager::ConfigManager() = default;
ConfigManager::~ConfigManager() = default;

bool ConfigManager::Init() {
  // No single field identifies a look or a chapter, so these keys combine several.
  const auto lookKey = [](const AppearanceData& row) { return LookKey(row.roleName, row.position, row.type); };
  const auto chapterKey = [](const ChapterData& row) { return ChapterKey(row.bookID, row.chapterID); };
  // The names are looked up under Json/ as written, so spellings such as "apprearance" must match
  // the resources.
  const Table tables[] = {
      {"book", storyBookDataDic, &StoryBookData::id},
      {"apprearance", dressDataDic, lookKey},
      {"apprearance_info", appearanceInfoDic, &AppearanceInfoData::id},
      {"role", roleDataDic, &RoleData::id},
      {"scene", sceneDataDic, &SceneData::id},
      {"chapter", chapterDataDic, chapterKey},
      {"good", goodDataDic, &GoodData::goodId},
      {"item", itemDataDic, &ItemData::itemId},
      {"gift", giftDataDic, &GiftData::giftId},
      {"checkin", signDataDic, &SignData::id},
      {"random_name", randomNameDataDic, &RandomNameData::id},
      {"pay_node", payNodeDic, &PayNodeData::pay_point},
      {"global", globalDic, &GlobalData::variable},
      {"bg_effect", bgEffectDic, &BgEffectData::bgName},
      {"banner", bannerDic, &BannerData::id},
      {"task", taskDict, &TaskData::id},
      {"role_apprearance_pay", roleApprearancePayDic, &RoleApprearancePayData::apprearancePayId},
      {"role_mod", roleModDict, &RoleMod::id},
      {"data_point", adjustDotDataDic, &AdjustDotData::point},
      {"gift_promotion", promotionGiftDic, &PromotionData::id},
      {"support", supportDict, &SupportData::id},
      {"eliminate_role_apprearance", eliminateRoleApprearanceDataDict, &EliminateRoleApprearanceData::level},
      {"garderobe_emotion", emotionDic, &EmotionData::partName},
      {"active_condition", activityConditionDic, &ActivityConditionData::id},
      {"achievement", AchievementDataDict, &AchievementData::id},
      {"hard_level", EliminateLevelDataDict, &EliminateLevelData::level},
      {"suit", suitDataDic, &SuitData::suitId},
  };
  for (const Table& table : tables) {
    try {
      table.Load();
    } catch (const std::exception& error) {
      Log::Error("load config <{}> fail\n{}", table.name, error.what());
      return false;
    }
  }
  return true;
}

}  // namespace Zorvik
