#pragma once

#include <string>
#include <vector>

#include "bridge/EventArgs.h"
#include "bridge/tracking/DataTrackEventType.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

namespace Match3Core {
enum class CellType : int;
}

// The boosters as the game data name them.
ENGINE_ENUM(DataTrackPropType, none, line_before, line_before_ad, row, col, bomb_before, bomb_before_ad, bomb,
            butterfly, same_before, same_before_ad, same, hammer, brush, hand, goon, goon_ad, row_ad, col_ad, bomb_ad,
            same_ad);

/// The counters of one level. Those who count write them directly.
struct DT_Eliminate_Common {
  int u_move_used = 0;
  int u_move_left = 0;
  float u_time_used = 0;
  /// The special pieces made.
  int u_score = 0;
  /// The moves at the start.
  int u_stars_count = 0;
  std::vector<DataTrackPropType> mu_magic_all;

  void AddUsedProp(DataTrackPropType kind) { mu_magic_all.push_back(kind); }
  /// "hammer:line_before:"
  std::string MagicAll() const;
};

/// The latest use of a booster.
struct DT_props_use {
  std::string u_props_name;
  int u_props_used = 1;
  /// How many the player held before the use.
  int u_note = 0;

  /// Call it once the item has been spent.
  void AddUseProp(DataTrackPropType kind);
};

/// Gathers the counters of the level being played, and reports the level's events with them.
class EliminateDataTrack final : public Singleton<EliminateDataTrack> {
public:
  void OnGameStart(int initialStepCount);
  /// Only `coin_use` takes a value: the diamonds spent on extra moves.
  void TrackEvent(DataTrackEventType type, const EventArgs& args = {});
  /// Notes the use in both records and reports `props_use`.
  void TrackPropUse(DataTrackPropType kind);

  static DataTrackPropType ItemId2DataTrackPropType(int slot, bool isAd);
  static DataTrackPropType CellType2DataTrackPropType(CellType type, bool isAd);

  DT_Eliminate_Common CommonData;
  DT_props_use PropsUseData;
};

}  // namespace Zorvik
