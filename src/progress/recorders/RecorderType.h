#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

// What the player does that is counted. The numbers are the keys of the save record.
ENGINE_ENUM(RecorderType, None, Match_normal, Make_line, Make_butterfly, Make_bomb, Make_same, Activate_tools,
            Activate_line, Activate_butterfly, Activate_bomb, Activate_same, Use_magics, Use_magics_total,
            Use_magic_hand, Use_magic_hammer, Use_magic_brush, Correct_swap, Incorrect_swap, Eliminate_except_tools,
            Collect_0, Collect_1, Collect_2, Collect_3, Collect_4, Collect_5, Use_boosters, Use_boosters_total,
            Use_booster_line, Use_booster_bomb, Use_booster_same, Success_count_continuous, Fail_count_continuous,
            Success_count_total, Fail_count_total, Fail_no_use_tools_continuous, Choose_premium_hairstyles,
            Choose_premium_outfits, Choose_choices, Choose_premium_choices, Complete_chapter, Read_new_chapter,
            Match_rockets_with_bombs, Match_fireworks_with_rockets, Match_fireworks_with_bombs, Collect_gold_medals,
            Earn_tickets, Collect_moves, Collect_moves_total, Watch_ads_total, Use_gems_total, Use_tickets_total,
            Collect_0_total, Collect_1_total, Collect_2_total, Collect_3_total, Collect_4_total, Collect_5_total,
            Use_add_5_step, Use_add_5_step_total, Use_add_2_step, Use_add_2_step_total, No_use_add_5_step_continuous,
            Make_tools, Make_tools_total, No_make_tools_step_continuous, Match_normal_total,
            Open_TicketTipView_times_today, Use_magic_hand_total, Use_magic_hammer_total, Use_magic_brush_total,
            Use_booster_line_total, Use_booster_bomb_total, Use_booster_same_total, Add_moves, Add_moves_total,
            Read_story_total, Finish_stories_total, Own_outfits_total, Own_hairstyles_total, Play_special_plots_total,
            DailyTask_completed_total, DailyTask_story_completed_total, DailyTask_elimate_completed_total,
            DailyTask_tool_completed_total, DailyTask_pay_completed_total);

}  // namespace Zorvik
