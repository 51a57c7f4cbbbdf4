/*
 * Turns a game-data event into lines such as "u_coin_added=5" and sends them twice: joined into
 * one text for the native layer, and as separate parameters for the analytics. The lines common to
 * all events come first, then the event's own values, which KeysOf names and which are matched to
 * the arguments by position. The player's place is held in state_; where it is missing, it is
 * worked out from the current scene before it is used.
 */
#include "bridge/tracking/DataTrackManager.h"

#include "bridge/SDKBridge.h"
#include "core/save/DataManager.h"
#include "core/timer/TimerManager.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "level/EliminateManager.h"
#include "story/model/BookNode.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"

namespace Zorvik {
namespace {

using Keys = std::vector<std::string_view>;

constexpr std::string_view kLineEnd = "\r\n";

bool IsEmpty(const std::optional<std::string>& text) {
  return !text || text->empty();
}

SceneType CurrentScene() {
  return SceneLoader::Instance().CurrentSceneType();
}

std::string Line(std::string_view key, const auto& value) {
  return fmt::format("u_{}={}", key, value);
}

/// The names of an event's values, in the order in which they are given.
Keys KeysOf(DataTrackEventType type) {
  using enum DataTrackEventType;
  // level_succ and level_exit carry values only in the level scene. Elsewhere their key list is
  // empty, so they can be sent without arguments.
  const bool isInLevel = CurrentScene() == SceneType::LevelScene;
  switch (type) {
    case level_start:
    case level_shuffle: return {};
    case level_succ:
      return isInLevel ? Keys{"move_used", "move_left", "time_used", "score", "stars_count", "magic_all"} : Keys{};
    // Leaving a level reports the same four values as failing it, so a change to the keys of
    // level_fail changes both.
    case level_exit: return isInLevel ? KeysOf(level_fail) : Keys{};
    case level_fail: return {"move_used", "time_used", "score", "magic_all"};
    case coin_add:
    case ticket_add: return {"coin_added", "note"};
    case coin_use: return {"coin_used", "props_name", "props_added", "note"};
    case ticket_use: return {"coin_used", "props_name", "note"};
    case props_add: return {"props_name", "props_added", "note"};
    case props_use: return {"props_name", "props_used", "move_used", "move_left", "note"};
    case bug_log:
    case local_feedback: return {"note"};
  }
  return {};
}

/// Free text, which is kept from the analytics.
bool IsFreeText(DataTrackEventType type) {
  return type == DataTrackEventType::bug_log || type == DataTrackEventType::local_feedback;
}

}  // namespace

void DataTrackManager::TrackEvent(DataTrackEventType type, const EventArgs& args) {
  const Keys keys = KeysOf(type);
  // The loop below reads args by the index of the key, so too few values would run past the end.
  // Surplus values are ignored.
  if (args.size() < keys.size()) return Log::Error("the game-data event {} was given too few values", type);

  std::string message;
  std::vector<AnalyticsParameter> parameters;
  for (const std::string& line : CommonLines(type)) {
    message.append(line).append(kLineEnd);
    parameters.push_back(GetAnalyticsParameter(line));
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string line = Line(keys[i], args[i].text);
    message += line;
    // Values are separated by line ends and the last has none: coin_add with 5 and "x" ends in
    // "u_coin_added=5\r\nu_note=x". Free text does get a closing line end, and an event without
    // keys ends with that of the last common line.
    if (i + 1 < keys.size() || IsFreeText(type)) message += kLineEnd;
    if (!IsFreeText(type)) parameters.push_back(GetAnalyticsParameter(line));
  }

  Log::Warning("Orbane TrackEvent = {}{}", kLineEnd, message);
  SDKBridge::Instance().LogAnalyticsEvent("gameData", parameters);
  SDKBridge::Instance().OrbaneTrackEvent(message);
}

void DataTrackManager::SetULevelAndUModel(SceneType type) {
  StoryManager& stories = StoryManager::Instance();
  // A story scene with no book selected falls through to the branches below. Every branch sets
  // both fields to non-empty text, on which Context and CommonLines rely when they dereference
  // them.
  if (type == SceneType::StoryScene && stories.currentSelectBook) {
    const StoryBook& book = *stories.currentSelectBook;
    // Numbers are padded with zeros to a fixed least width: book 12, chapter 1, paragraph 2, node
    // 34 gives "BOOK_0012" and "101002034".
    state_.u_model = fmt::format("BOOK_{:04}", stories.CurrentBookId());
    state_.u_level =
        fmt::format("1{:02}{:03}{:03}", book.currentChapter, book.currentParagraph, book.currentNodeNumber);
  } else if (type == SceneType::LevelScene || EliminateManager::Instance().IsShowUIStart) {
    state_.u_model = "M001";
    state_.u_level = std::to_string(EliminateManager::Instance().Prepare2Level());
  } else {
    state_.u_model = "UNKNOW";
    state_.u_level = "0";
  }
  DataManager::Instance().SaveDataByType(ServerDataType::dataTrack);
}

std::string DataTrackManager::Context() {
  if (!HasContext()) SetULevelAndUModel(CurrentScene());
  return fmt::format("{},{}", *state_.u_model, *state_.u_level);
}

AnalyticsParameter DataTrackManager::GetAnalyticsParameter(std::string_view keyValue) {
  const std::vector<std::string_view> parts = Split(keyValue, '=');
  // A text without "=" gets the value "null" instead of an index past the end.
  const auto part = [&](std::size_t index) { return std::string(index < parts.size() ? parts[index] : "null"); };
  return {part(0), part(1)};
}

void DataTrackManager::LoadServerData() {
  // state_ is a copy of the saved record, so later changes reach that record only through
  // SaveServerData.
  state_ = DataManager::Instance().GetData<DataTrackServerData>();
  // The time is taken at each load, not at the first event.
  u_extend2_ = std::to_string(TimerManager::GetCurrentTime(TimeUnit::Second, true));
}

void DataTrackManager::SaveServerData() {
  DataManager::Instance().GetData<DataTrackServerData>() = state_;
}

bool DataTrackManager::HasContext() const {
  return !IsEmpty(state_.u_model) && !IsEmpty(state_.u_level);
}

std::vector<std::string> DataTrackManager::CommonLines(DataTrackEventType type) {
  if (!HasContext()) {
    Log::Warning("u_model u_level is null");
    SetULevelAndUModel(CurrentScene());
  }
  // An empty answer counts as missing, so the attribution is asked for again at the next event
  // until there is one. From then on the stored text is used.
  if (IsEmpty(state_.u_extend1)) state_.u_extend1 = SDKBridge::Instance().GetAdjustInfo();
  ItemManager& items = ItemManager::Instance();
  // Outside a story there may be no current node; extend3 is then sent empty.
  const auto& node = StoryManager::Instance().currentNode;
  return {Line("event", type),
          Line("model", *state_.u_model),
          Line("level", *state_.u_level),
          Line("coin_left", items.GetItemCount(Item::Diamond)),
          Line("page", CurrentScene()),
          Line("props_status", items.GetItemCount(Item::Ticket)),
          Line("extend1", *state_.u_extend1),
          Line("extend2", u_extend2_),
          Line("extend3", node ? EnumName(node->GetOptionType()) : "")};
}

}  // namespace Zorvik
