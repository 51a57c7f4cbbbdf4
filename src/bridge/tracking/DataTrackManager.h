#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/Analytics.h"
#include "bridge/EventArgs.h"
#include "bridge/tracking/DataTrackEventType.h"
#include "core/app/SceneLoader.h"
#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

struct DataTrackServerData {
  static constexpr ServerDataType kType = ServerDataType::dataTrack;

  /// The install's attribution.
  std::optional<std::string> u_extend1;
  std::optional<std::string> u_extend4;
  /// Where the player is: a book or the puzzles, and the place within.
  std::optional<std::string> u_model;
  std::optional<std::string> u_level;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("u_extend1", u_extend1);
    ar("u_extend4", u_extend4);
    ar("u_model", u_model);
    ar("u_level", u_level);
  }
};

/// Reports game data, with the player's situation, to the native layer and to the analytics.
class DataTrackManager final : public Singleton<DataTrackManager> {
public:
  /// `coin_add`, `ticket_add`: amount, note. `coin_use`: amount, item name, items bought, note.
  /// `ticket_use`: amount, item name, note. `props_add`: item name, amount, note. `bug_log`, `local_feedback`: text.
  /// The level's events go through `EliminateDataTrack`; the reader sends them with no values.
  void TrackEvent(DataTrackEventType type, const EventArgs& args = {});

  void SetULevelAndUModel(SceneType type);
  /// "u_model,u_level", from the current scene where it was not set.
  std::string Context();

  /// From "key=value". The value ends at a further "=".
  static AnalyticsParameter GetAnalyticsParameter(std::string_view keyValue);

  void LoadServerData();
  void SaveServerData();

private:
  bool HasContext() const;
  std::vector<std::string> CommonLines(DataTrackEventType type);

  DataTrackServerData state_;
  /// When this run began, in Unix seconds.
  std::string u_extend2_;
};

}  // namespace Zorvik
