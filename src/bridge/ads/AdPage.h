/*
 * Names the pages that SDKBridge's video calls take and that come back as the payload of the video
 * topics, so a listener can tell its own video from another's.
 */
#pragma once

#include <string_view>

/// The places that offer a rewarded video. The answer to a video names its page.
namespace Zorvik::AdPage {

// The values must differ from each other, because the page is all that the outcome topics carry.
inline constexpr std::string_view kBookChoiceBox = "video_book_choice_box";
inline constexpr std::string_view kBookCompleteDouble = "video_book_complete_double";
inline constexpr std::string_view kCheckinDouble = "video_checkin_double";
inline constexpr std::string_view kDialogBookComplete = "video_dialogbox_book_complete";
inline constexpr std::string_view kDialogMatchFail = "video_dialogbox_match_fail";
inline constexpr std::string_view kDialogMatchSucc = "video_dialogbox_match_succ";
inline constexpr std::string_view kHomepageBox = "video_homepage_box";
inline constexpr std::string_view kLifeAddOne = "video_life_add_one";
inline constexpr std::string_view kMatchGamingBox = "video_match_gaming_box";
inline constexpr std::string_view kMatchSelectBoost = "video_match_select_boost";

}  // namespace Zorvik::AdPage
