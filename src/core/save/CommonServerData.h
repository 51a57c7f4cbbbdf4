#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/ServerDataType.h"
#include "engine/base/OrderedMap.h"

namespace Zorvik {

/// The settings and counters that many managers share.
struct CommonServerData {
  static constexpr ServerDataType kType = ServerDataType::common;

  /// Purchases by good id.
  std::optional<OrderedMap<std::string, int>> goodBuyMap;
  bool isOpenMusic = false;
  bool isOpenSound = false;
  bool isOpenNotify = false;
  std::optional<std::string> playerName;
  /// The first-run set-up has run.
  bool isHadLogin = false;
  /// True once the first start is over.
  bool isFirstLogin = false;
  bool isFirstToHall = true;
  int currentMainRoleId = 0;
  bool isClickRateUs = false;
  int currentChapterGetRewardCount = 0;
  int payCount = 0;
  std::int64_t lastLoginTimeTicks = 0;
  int openShopCount = 0;
  int openGarderobeCount = 0;
  std::int64_t lastPayTime = 0;
  bool isShowFingerAni = false;
  /// The latest moment the clock has shown, UTC ticks: a clock found earlier at the next start was set back.
  std::int64_t latestTimeTicks = 0;
  /// Kept so that older files read; no longer acted on.
  std::int64_t setBackTicks = 0;
  /// The machine's running time at the latest moment, and the boot it counts on: at the next start on that boot they
  /// tell the time closed. An empty boot is unknown.
  std::int64_t latestElapsedTicks = 0;
  std::string latestBootId;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("goodBuyMap", goodBuyMap);
    ar("isOpenMusic", isOpenMusic);
    ar("isOpenSound", isOpenSound);
    ar("isOpenNotify", isOpenNotify);
    ar("playerName", playerName);
    ar("isHadLogin", isHadLogin);
    ar("isFirstLogin", isFirstLogin);
    ar("isFirstToHall", isFirstToHall);
    ar("currentMainRoleId", currentMainRoleId);
    ar("isClickRateUs", isClickRateUs);
    ar("currentChapterGetRewardCount", currentChapterGetRewardCount);
    ar("payCount", payCount);
    ar("lastLoginTimeTicks", lastLoginTimeTicks);
    ar("openShopCount", openShopCount);
    ar("openGarderobeCount", openGarderobeCount);
    ar("lastPayTime", lastPayTime);
    ar("isShowFingerAni", isShowFingerAni);
    ar("latestTimeTicks", latestTimeTicks);
    ar("setBackTicks", setBackTicks);
    ar("latestElapsedTicks", latestElapsedTicks);
    ar("latestBootId", latestBootId);
  }
};

struct GameServerData {
  static constexpr ServerDataType kType = ServerDataType::game;

  template <class Archive>
  void Fields(Archive&) {}
};

/// Keys of the preferences store.
namespace GlobalServerData {
inline constexpr std::string_view playerName = "GlobalServerData_playerName";
}

/// The save service's common record, and the call that writes it.
CommonServerData& CommonData();
void SaveCommonData();

}  // namespace Zorvik
