#pragma once

#include <array>
#include <atomic>
#include <string_view>
#include <utility>

#include "core/singleton/Singleton.h"

namespace Zorvik {

/// Numbers that several features share.
namespace GlobalDefine {

inline constexpr int initDiamond = 25;
inline constexpr int initTicket = 2;
inline constexpr int PropUnlockPresentCount = 2;
inline constexpr float flyItemDefaultScale = 0.21f;
inline constexpr int UISTART_OPEN_LEVEL = 1;
inline constexpr int MATCH_SCUCC_ADBOX_SHOW_LEVEL = 25;
inline constexpr int MATCH_FAIL_ADBOX_SHOW_LEVEL = 25;
inline constexpr int ELIMINATE_BOOSTER_PROP_ADBOX_SHOW_LEVEL = 10;
inline constexpr int ELIMINATE_PROP_ADBOX_SHOW_LEVEL = 10;
inline constexpr int FIRST_POP_RATE_WND_LEVEL = 13;
inline constexpr int POP_RATE_WND_INTERVAL = 50;

/// The book that a new player starts in.
inline constexpr int kFirstBookId = 1001;

/// The ribbon of a good in the shop, by its label id.
inline constexpr std::array<std::pair<int, std::string_view>, 5> shopLabelDic = {
    {{1, "Hot"}, {2, "Value"}, {3, "Popular"}, {4, "Sale"}, {5, "One-time"}}};

}  // namespace GlobalDefine

/// Flags of this run that are never saved.
struct GlobalTempData final : Singleton<GlobalTempData> {
  bool chooseBookIsLock = false;
  /// Set from the analytics' worker thread.
  std::atomic<bool> isAnalyticsInit = false;
};

}  // namespace Zorvik
