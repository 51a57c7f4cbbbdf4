/*
 * Gives the character's animation names one spelling that callers can share and the compiler can
 * check. The views point at string literals, which last for the whole program, so a caller may
 * keep one without copying the text.
 */
#pragma once

#include <string_view>

/// The animations of the character who watches a level.
namespace Zorvik::RoleAnim {

inline constexpr std::string_view IDLE = "idle";
inline constexpr std::string_view IDLE2 = "idle2";
inline constexpr std::string_view IDLE_SMILE = "idle_smile";
inline constexpr std::string_view ANGRY = "angry";
inline constexpr std::string_view CRYING = "crying";
inline constexpr std::string_view LAUGH = "laugh";
inline constexpr std::string_view SAD = "sad";
inline constexpr std::string_view SAD_IDLE = "sad_idle";
inline constexpr std::string_view SHY = "shy";
inline constexpr std::string_view SMILE = "smile";
inline constexpr std::string_view SURPRISE = "surprise";
inline constexpr std::string_view THINKING = "thinking";

}  // namespace Zorvik::RoleAnim
