#pragma once

#include <functional>
#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"

namespace Zorvik {

enum class ItemChangeReason : int;
struct GoodData;

// When a video is offered: after a won level, a lost level or a finished book.
ENGINE_ENUM(AdPopBoxType, MatchScucc, MatchFail, BookComplete);
// Tells the reward window what follows it.
ENGINE_ENUM(ShowRewardViewReason, None, AdPopBox_MatchScucc, AdPopBox_MathcFail, DailyTaskPopBox);

/// Shortcuts that open a shared window and hand it its data.
namespace GlobalFunction {

/// Replaces the tip that is showing. `posY` is in world units.
void ShowTip(std::string_view msg, float posY = 0);
/// The same, landing with its top at the height `top` in the world.
void ShowTipUnder(std::string_view msg, float top);
/// The same, landing just above the foot of the screen.
void ShowTipAtFoot(std::string_view msg);

/// `onComplate` runs when the icon lands, unless `owner` has ended.
void ShowItemFlyAnimation(int itemId, Vec3 startPos, Vec3 targetPos, float scale, Owner owner = Owner::Run(),
                          std::function<void()> onComplate = {});
/// To the item's own counter.
void ShowItemFlyAnimation(int itemId, Vec3 startPos, float scale, Owner owner = Owner::Run(),
                          std::function<void()> onComplate = {});

/// Unless forced, not for a player who has already gone to rate the game.
void ShowRateUsView(bool isForce);

bool CheckShowAdPopBoxView(AdPopBoxType type);
void ShowAdPopBoxView(AdPopBoxType type);
/// On false, go on as if the offer had been declined.
bool Try2ShowAdPopBoxView(AdPopBoxType type);

// The reward window grants what it is given at once, and then shows it.
void ShowGiftBox(const GoodData& goodData, bool isRightNow, ItemChangeReason reason);
/// This form presses the window's button by itself.
void ShowGiftBox(const OrderedMap<int, int>& rewardIdAndCntDict, bool isRightNow, ItemChangeReason reason,
                 ShowRewardViewReason showReason = ShowRewardViewReason::None);
void ShowGiftBox(int giftId, bool isRightNow, ItemChangeReason reason,
                 ShowRewardViewReason showReason = ShowRewardViewReason::None);

/// A dazzle over the interface that fades within four seconds, or ends with the scene.
void PlayEyeOpenAnim();

}  // namespace GlobalFunction
}  // namespace Zorvik
