#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

// `none`, `bgm` (any music) and `sound` (any effect played by name) are only types; the others also name their clip.
ENGINE_ENUM(AudioType, none, bgm, sound, sound_all_target_complete, sound_bear_popup, sound_match_bonus_time,
            sound_match_succ, sound_button_clicked, sound_buy_magic, sound_charge_fly, sound_chargein, sound_clear_bear,
            sound_clear_box, sound_clear_chocolate, sound_clear_chocolate2, sound_clear_collectable, sound_clear_egg,
            sound_clear_fruit, sound_clear_lock, sound_clear_move_stone, sound_clear_oil, sound_clear_oil2,
            sound_clear_stone, sound_coin_add, sound_coin_add_much, sound_collect, sound_combine_pre_flash,
            sound_combo0, sound_combo1, sound_combo2, sound_combo3, sound_combo4, sound_combo5, sound_combo6,
            sound_combo7, sound_match_create, sound_dialog_out, sound_episode_unlock, sound_fx_firework,
            sound_item_birdfly, sound_item_fallfinish, sound_item_firefly, sound_level_button_change,
            sound_magic_bomb_fly, sound_magic_bomb, sound_magic_hammer, sound_magic_glove, sound_match_swap,
            sound_match_swap_warn, sound_match_combo_match_1, sound_match_combo_match_2, sound_match_combo_match_3,
            sound_match_combo_match_4, sound_match_combo_match_5, sound_match_combo_match_6, sound_match_combo_match_7,
            sound_match_combo_match_8, sound_match_combo_match_9, sound_match_combo_match_10,
            sound_match_combo_match_11, sound_match_combo_match_12, sound_match_combo_match_13,
            sound_match_combo_match_14, sound_match_combo_text_0, sound_match_combo_text_1, sound_match_combo_text_2,
            sound_match_collect, sound_match_general, sound_rainbow_fly, sound_readygo, sound_match_road, sound_star_1,
            sound_star_2, sound_star_3, sound_switch, sound_tool_bomb, sound_tool_bomb_bomb, sound_tool_bomb1,
            sound_tool_bomb_big, sound_tool_bomb_line, sound_tool_line, sound_tool_same, sound_tool_same_blast,
            sound_tool_same_blast_2, sound_tool_same_same, sound_tool_show_butterfly, sound_tool_fly_butterfly,
            sound_ui_button_popin, sound_ui_giftopen_bubble_hide, sound_ui_giftopen_bubble_show,
            sound_ui_giftopen_fish_coming, sound_ui_task_claim, sound_ui_quest_finish, sound_ui_win_gift_open,
            sound_ui_get_gem, sound_ui_add_gem_many, sound_ui_show_gift, sound_ui_open_gift, word_amazing, word_cool,
            word_exciting, word_good, word_incredible, word_missioncompleted, word_shuffling, word_verygood, word_well,
            word_wonderful, music_fail, music_gaming_0, music_gaming_1, music_gaming_2, music_gaming_3, music_menu,
            music_succ, music_ui_giftopen, sound_depoly_charge, sound_clear_drop, sound_clear_firefly,
            sound_click_chocolate, sound_click_egg, sound_click_lock, sound_click_move_stone, sound_click_oil,
            sound_click_drop, sound_click_stone, sound_click_firefly, sound_click_blocker, sound_show_drop,
            sound_show_firefly, sound_get_tikcet, sound_show_gem, sound_tool_impact_butterfly, sound_drop_piece,
            sound_show_popup, sound_fly_item, sound_clear_moveoil, sound_click_moveoil, sound_clear_hard_move_stone,
            sound_click_hard_move_stone, sound_clear_pie_bomb1, sound_done_pie_bomb1, sound_click_pie_bomb1,
            sound_clear_energy_bomb, sound_click_energy_bomb, sound_clear_bottle, sound_click_bottle,
            sound_clear_factory, sound_click_factory, sound_clear_move_static_stone, sound_click_move_static_stone,
            sound_done_move_static_stone, sound_create_footcloth, sound_create_chocolate, sound_clear_hard_stone,
            sound_click_hard_stone, sound_clear_covering, sound_click_covering, sound_done_covering,
            sound_clear_mushroom, sound_click_mushroom, sound_done_mushroom, sound_clear_luck, sound_click_luck,
            sound_clear_timer_bomb, sound_click_timer_bomb, sound_done_timer_bomb, sound_clear_big_stone,
            sound_click_big_stone, sound_clear_lotus, sound_click_lotus, sound_done_lotus, sound_add_moves,
            sound_effect_firework, sound_word_complete);

}  // namespace Zorvik
