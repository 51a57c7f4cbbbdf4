/*
 * Holds the figures of the level in play and passes them to DataTrackManager in the order that
 * each event's keys expect. OnGameStart resets both records; after that the counters are written
 * from outside, while TrackPropUse records a booster and reports it in one step.
 */
#include "bridge/tracking/EliminateDataTrack.h"

#include "bridge/tracking/DataTrackManager.h"
#include "economy/items/ItemManager.h"
#include "match3/cells/CellType.h"

namespace Zorvik {
namespace {

using Prop = DataTrackPropType;

Item ItemSpentOn(Prop kind) {
  // Kinds not listed, the "_ad" ones among them, give None, and AddUseProp then looks up no item
  // count.
  switch (kind) {
    case Prop::line_before: return Item::LineBooster;
    case Prop::bomb_before: return Item::BombBooster;
    case Prop::same_before: return Item::SameBooster;
    case Prop::hammer: return Item::Hammer;
    case Prop::brush: return Item::Cross;
    case Prop::hand: return Item::Glove;
    default: return Item::None;
  }
}

}  // namespace

std::string DT_Eliminate_Common::MagicAll() const {
  std::string names;
  for (const Prop kind : mu_magic_all) names += fmt::format("{}:", kind);
  return names;
}

void DT_props_use::AddUseProp(DataTrackPropType kind) {
  u_props_name = EnumName(kind);
  // The item has already been spent, so one is added back: with 3 held before the use, the count
  // is now 2 and the note says 3.
  if (const Item item = ItemSpentOn(kind); item != Item::None) u_note = ItemManager::Instance().GetItemCount(item) + 1;
}

void EliminateDataTrack::OnGameStart(int initialStepCount) {
  // Members not named here return to their defaults, so moves used, time, score and the list of
  // boosters start empty. A level of 25 moves begins with 25 in both fields.
  CommonData = {.u_move_left = initialStepCount, .u_stars_count = initialStepCount};
  PropsUseData = {};
}

void EliminateDataTrack::TrackEvent(DataTrackEventType type, const EventArgs& args) {
  const auto report = [type](const EventArgs& values) { DataTrackManager::Instance().TrackEvent(type, values); };
  const DT_Eliminate_Common& level = CommonData;
  const DT_props_use& use = PropsUseData;
  switch (type) {
    case DataTrackEventType::level_succ:
      // The order must match the keys of level_succ in KeysOf. Only a shortage of values is
      // noticed there; swapped ones would go out under the wrong names.
      return report({level.u_move_used, level.u_move_left, level.u_time_used, level.u_score, level.u_stars_count,
                     level.MagicAll()});
    case DataTrackEventType::level_fail:
    case DataTrackEventType::level_exit:
      return report({level.u_move_used, level.u_time_used, level.u_score, level.MagicAll()});
    // The caller gives only the amount. The item, the count of 1 and the reason are fixed here to
    // make up the four values that coin_use needs.
    case DataTrackEventType::coin_use: return report({args.at(0), Prop::goon, 1, ItemChangeReason::Add5Step});
    case DataTrackEventType::props_use:
      return report({use.u_props_name, use.u_props_used, level.u_move_used, level.u_move_left, use.u_note});
    case DataTrackEventType::level_shuffle: return report({});
    default: return;
  }
}

void EliminateDataTrack::TrackPropUse(DataTrackPropType kind) {
  // Both records are updated first, because TrackEvent reads the name and the note from
  // PropsUseData.
  CommonData.AddUsedProp(kind);
  PropsUseData.AddUseProp(kind);
  TrackEvent(DataTrackEventType::props_use);
}

DataTrackPropType EliminateDataTrack::ItemId2DataTrackPropType(int slot, bool isAd) {
  // The slots count from 0 in the order line, bomb, same; any other slot gives none.
  switch (slot) {
    case 0: return isAd ? Prop::line_before_ad : Prop::line_before;
    case 1: return isAd ? Prop::bomb_before_ad : Prop::bomb_before;
    case 2: return isAd ? Prop::same_before_ad : Prop::same_before;
    default: return Prop::none;
  }
}

DataTrackPropType EliminateDataTrack::CellType2DataTrackPropType(CellType type, bool isAd) {
  switch (type) {
    case CellType::tool_row: return isAd ? Prop::row_ad : Prop::row;
    case CellType::tool_col: return isAd ? Prop::col_ad : Prop::col;
    case CellType::tool_bomb: return isAd ? Prop::bomb_ad : Prop::bomb;
    case CellType::tool_same: return isAd ? Prop::same_ad : Prop::same;
    default: return Prop::none;
  }
}

}  // namespace Zorvik
