#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

// The kinds of attribution event. Most names are also keys of the table "data_point".
ENGINE_ENUM(AdjustDotType, money_pay, video_all, purchase_pack_click, purchase_pack_buysucc, purchase_coins_click,
            purchase_coins_buysucc, purchase_discount_click, purchase_discount_buysucc, video_book_complete_imp,
            video_book_complete_click, video_book_choice_imp, video_book_choice_click, video_match_boost_imp,
            video_match_boost_click, video_match_select_imp, video_match_select_click, video_match_complete_imp,
            video_match_complete_click, video_shop_gem_click, video_home_gift_imp, video_home_gift_click,
            video_life_1_click, video_checkin_click, video_dialogbox_match_succ_imp, video_dialogbox_match_succ_click,
            video_dialogbox_match_fail_imp, video_dialogbox_match_fail_click, func_home_shop_imp,
            func_home_shop_more_click, func_home_setting_support_click, func_home_setting_rate_click,
            func_home_cloth_click, func_home_profile_click, func_window_rate_imp, func_window_rate_click,
            func_window_checkin_imp, func_book_shop_imp, func_book_shop_more_click, func_book_match_imp,
            func_book_match_click, func_book_match_play_click, func_book_cloth_click, func_match_shop_imp,
            func_match_shop_more_click, func_poster_book, login_day_1, login_continue_day, login_day, match3_start,
            book_option_choice, book_start, book_complete, book_node, book_launch, book_banner_click,
            func_window_life_imp, func_window_life_refill_click);

}  // namespace Zorvik
