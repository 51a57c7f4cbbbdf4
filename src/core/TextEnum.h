#pragma once

#include <string_view>

/// Fixed texts of the economy's and the wardrobe's windows, and of the tips that any screen may show.
namespace Zorvik::TextEnum {

inline constexpr std::string_view Tips_OutDiam_Text = "Out of diamonds";
inline constexpr std::string_view UIHeart_NotFull_Text = "Next life in:";
inline constexpr std::string_view UIHeart_Full_Text = "You have enough lives to keep playing.";
inline constexpr std::string_view UIHeart_Infinite_Text = "Unlimited lives:";
inline constexpr std::string_view GarderobeExitView_Title = "Check Out?";
inline constexpr std::string_view GarderobeExitView_Content = "Perfect! Save the items you're wearing?";
inline constexpr std::string_view GiftBoxOpenView_Continue_Txt = "Tap to continue";
/// The tips when the saves cannot reach the disk, by what keeps them; one shows once until a save lands again.
inline constexpr std::string_view Tips_CannotSave_Text = "Progress can't be saved until there's room.";
inline constexpr std::string_view Tips_CannotSaveLocked_Text =
    "Progress can't be saved until its folder can be written.";
inline constexpr std::string_view Tips_CannotSaveFolder_Text =
    "Progress can't be saved until the folder in a save file's place is removed.";
inline constexpr std::string_view Tips_CannotSaveDisk_Text = "Progress can't be saved until the disk works again.";
/// A format for the level to win.
inline constexpr std::string_view LevelGiftPopView_Continue_Txt = "Win puzzle <color=#C869B8>{0}</color> to open.";

}  // namespace Zorvik::TextEnum
