/*
 * Gives bus topics, window step names and bundle names one shared place, so that a sender and a
 * listener can agree on them without including each other. A topic pairs a text with the type it
 * carries. Several payload types are merely declared here, which keeps the headers of the board,
 * the stories, the tasks and the hall out of the files that include this one. Nothing runs here;
 * the values are fixed at compile time.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Bus.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

namespace Zorvik {

// An enum declared with its underlying type is complete enough to be passed by value, so a topic
// can carry it. The full definition must use the same underlying type, int, and code that names an
// enumerator has to include that definition.
enum class ApprearancePos : int;
enum class HeartState : int;
class DailyTaskManager;
struct ClockSet;

namespace Match3Core {
// Match3Core, StoryModel and UI were first declared inline in Prelude.h, and reopening them
// without the keyword keeps them inline. That is why the topics below can write GoalMessage,
// BookNode and HallView without a prefix, and why Prelude.h has to be included before these
// declarations.
struct GoalMessage;
}
namespace StoryModel {
class BookNode;
}
namespace UI {
class HallView;
}

/// The names that several features share: bus topics with what they carry, window steps and bundles.
namespace ConstDefine {

// Levels.
inline constexpr Topic<int> Event_OnStartEnterLevel{"StartEnterLevel"};
// Some texts repeat the constant's prefix and others drop it: this one is "Event_StartGameLevel",
// while Event_ChangeStep holds "ChangeStep". Refer to the constant instead of rebuilding the text
// from its name.
inline constexpr Topic<int> Event_StartGameLevel{"Event_StartGameLevel"};
inline constexpr Topic<int> Event_ChangeStep{"ChangeStep"};
inline constexpr Topic<int> Event_UseStep{"UseStep"};
inline constexpr Topic<int> Event_BuyStep{"BuyStep"};
// Carries a whole message instead of a number. The struct is only declared here, so a file that
// builds or reads one needs its full definition.
inline constexpr Topic<GoalMessage> Event_CellBeCollect{"CellBeCollect"};
inline constexpr Topic<int> Event_OnAllFallDownComplete{"AllFallDownComplete"};
inline constexpr Topic<bool> Event_ChocolateSpread{"ChocolateSpread"};
inline constexpr Topic<bool> Event_JellySpread{"JellySpread"};
// These completion topics differ in their text but share the payload type bool, so the compiler
// cannot notice when one is used in place of another.
inline constexpr Topic<bool> Event_UseMagicHammerComplete{"UseMagicHammerComplete"};
inline constexpr Topic<bool> Event_UseMagicBombComplete{"UseMagicBombComplete"};
inline constexpr Topic<bool> Event_UseMagicHandComplete{"Event_UseMagicHandComplete"};
inline constexpr Topic<bool> Event_UseStartProp1Complete{"UseStartProp1Complete"};
inline constexpr Topic<bool> Event_UseStartProp2Complete{"UseStartProp2Complete"};
inline constexpr Topic<bool> Event_UseStartProp3Complete{"UseStartProp3Complete"};
inline constexpr Topic<int> Event_LevelVictory{"Event_LevelVictory"};
inline constexpr Topic<int> Event_LevelFail{"Event_LevelFail"};
inline constexpr Topic<int> Event_LevelQuit{"Event_LevelQuit"};
inline constexpr Topic<int> Event_LevelEnd{"Event_LevelEnd"};
inline constexpr Topic<bool> Event_ShowGameOver{"Event_ShowGameOver"};

// Lives.
inline constexpr Topic<int> Event_HeartNumUpdate{"HeartNumUpdate"};
// Carries the state itself, unlike the count in the topic above, so listeners need no agreed
// meaning for a bare int.
inline constexpr Topic<HeartState> Event_HeartStateUpdate{"HeartStateUpdate"};
inline constexpr Topic<int> Event_InfiniteLifeStart{"InfiniteLifeStart"};
inline constexpr Topic<bool> Event_InfiniteLifeEnd{"InfiniteLifeEnd"};
inline constexpr Topic<int> Event_InfiniteTimeChange{"InfiniteTimeChange"};
inline constexpr Topic<int> Event_NextHeartNeedTimeChange{"NextHeartNeedTimeChange"};
// This topic and the two after it go without the Event_ prefix, both in the constant and in the
// text.
inline constexpr Topic<int> ChangeStaminaInfiniteCountdown{"ChangeStaminaInfiniteCountdown"};
inline constexpr Topic<bool> StaminaInfiniteCountdownStartOrOver{"StaminaInfiniteCountdownStartOrOver"};
inline constexpr Topic<int> ChangeStaminaRecoveryCountdown{"ChangeStaminaRecoveryCountdown"};

// Currencies, purchases and videos.
inline constexpr Topic<int> Event_DiamondChange{"DiamondChange"};
inline constexpr Topic<int> Event_TicketChange{"TicketChange"};
// Kept apart from Event_DiamondChange, which also carries an int: a listener to one topic has not
// thereby subscribed to the other.
inline constexpr Topic<int> Event_Use_Diamond{"Event_Use_Diamond"};
inline constexpr Topic<int> Event_Use_Ticket{"Event_Use_Ticket"};
inline constexpr Topic<int> Event_Earn_Ticket{"Event_Earn_Ticket"};
inline constexpr Topic<std::string> Event_PayCallbackReward{"Event_PayCallbackReward"};
inline constexpr Topic<int> Event_OnRewardViewClosed{"Event_OnRewardViewClosed"};
inline constexpr Topic<bool> Event_ShowShopView{"Event_ShowShopView"};
inline constexpr Topic<bool> Event_FreeGiftReset{"Event_FreeGiftReset"};
inline constexpr Topic<bool> Event_ShowAdGift{"Event_ShowAdGift"};
// Closing and rewarding are two topics with the same payload type. Code that depends on the reward
// has to listen to the second one.
inline constexpr Topic<std::string> Event_SDK_AdClose{"Event_SDK_AdClose"};
inline constexpr Topic<std::string> Event_SDK_AdReward{"Event_SDK_AdReward"};

// The hall, days, tasks and achievements.
inline constexpr Topic<Ref<HallView>> Event_ComeBackToHallView{"Event_ComeBackToHallView"};
inline constexpr Topic<std::string> Event_StartNewDay{"Event_StartNewDay"};
/// The wall clock was set back, or forward with a negative span.
inline constexpr Topic<ClockSet> Event_ClockSetBack{"Event_ClockSetBack"};
inline constexpr Topic<Ref<DailyTaskManager>> Event_TaskModuleOpen{"Event_TaskModuleOpen"};
inline constexpr Topic<int> Event_DailyTaskRefresh{"Event_DailyTaskRefresh"};
inline constexpr Topic<int> Event_DailyTaskGiftBoxRefresh{"Event_DailyTaskGiftBoxRefresh"};
inline constexpr Topic<int> Event_EnqueueAchievementResult{"Event_EnqueueAchievementResult"};

// Stories.
inline constexpr Topic<std::shared_ptr<BookNode>> Event_StoryNodePlay{"Event_StoryNodePlay"};
inline constexpr Topic<std::shared_ptr<BookNode>> Event_StoryNodePlayOver{"Event_StoryNodePlayOver"};
// The one topic here named as a command instead of an event.
inline constexpr Topic<int> Command_StoryNodeBranch{"Command_StoryNodeBranch"};
inline constexpr Topic<int> Event_StoryChangeChapterEvent{"Event_StoryChangeChapterEvent"};
inline constexpr Topic<std::vector<std::string>> Event_StoryRoleAddAttribute{"Event_StoryRoleAddAttribute"};
inline constexpr Topic<std::string> Event_StoryPhoneShowText{"Event_StoryPhoneShowText"};
inline constexpr Topic<bool> Event_StoryResetAppearance{"Event_StoryResetAppearance"};
inline constexpr Topic<bool> Event_StoryHideObjectStartCountDown{"Event_StoryHideObjectStartCountDown"};
inline constexpr Topic<bool> Event_StoryPlayEndNode{"Event_StoryPlayEndNode"};
inline constexpr Topic<bool> Event_StorySureAppearance{"Event_StorySureAppearance"};
inline constexpr Topic<bool> Event_StoryOptionSure{"Event_StoryOptionSure"};
inline constexpr Topic<int> Event_StoryShowItemClicked{"Event_StoryShowItemClicked"};
inline constexpr Topic<bool> Event_StoryChapterContinueClicked{"Event_StoryChapterContinueClicked"};

// The wardrobe.
inline constexpr Topic<OrderedMap<ApprearancePos, int>> Event_GarderobeSaved{"Event_GarderobeSaved"};
inline constexpr Topic<std::string> Event_GarderobeCollider{"Event_GarderobeCollider"};

// Touches, by their index.
inline constexpr Topic<int> Event_Touch_Begin{"Event_Touch_Begin"};
inline constexpr Topic<int> Event_Touch_Move{"Event_Touch_Move"};
inline constexpr Topic<int> Event_Touch_End{"Event_Touch_End"};

// After a window's name, these make the topics of its steps.
inline constexpr std::string_view WindowPreLoadComplete = "PreLoadComplete";
inline constexpr std::string_view WindowOnShow = "OnShow";
inline constexpr std::string_view WindowOnClose = "OnClsoe";
// The text is shorter than the constant's name, so here too the constant is the thing to use.
inline constexpr std::string_view WindowCloseAnimComplete = "CloseComplete";
inline constexpr std::string_view WindowOnHide = "OnHide";
inline constexpr std::string_view WindowOnRelease = "OnRelease";

// Bundles.
inline constexpr std::string_view AnimationBundle = "animation";
inline constexpr std::string_view SpriteAtlasBundle = "spriteatlas";
inline constexpr std::string_view EffectTemplateBundle = "templates/effect";
inline constexpr std::string_view PieceTemplateBundle = "templates/piece";
inline constexpr std::string_view UITemplateBundle = "templates/ui";
inline constexpr std::string_view LoadingTemplateBundle = "templates/ui_loading";
inline constexpr std::string_view ItemSpriteBundle = "ui/sprites/items";
inline constexpr std::string_view WebpBundle = "ui/sprites/webp";
// Three separate bundles of role sprites, told apart by suffix; the one without a suffix has its
// own constant, and loading one by name does not name the others.
inline constexpr std::string_view RoleSpriteBundle = "rolesprites";
inline constexpr std::string_view RoleSpriteMidBundle = "rolesprites_mid";
inline constexpr std::string_view RoleSpriteLowBundle = "rolesprites_low";
inline constexpr std::string_view MaterialBundle = "material";

}  // namespace ConstDefine
}  // namespace Zorvik
