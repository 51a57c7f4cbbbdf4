#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

// The achievements, by the ids of their rows.
ENGINE_ENUM(AchievementTarget, None = 0, Beat_puzzles = 11001, Beat_hard_puzzles = 11002, Use_hammers = 11011,
            Use_brushes = 11012, Use_gloves = 11013, Use_rocket_boosters = 11014, Use_bomb_boosters = 11015,
            Use_disco_ball_boosters = 11016, Use_preselect_boosters = 11017, Use_puzzle_boosters = 11018,
            Use_hammers_in_a_puzzle = 11019, Add_extra_moves = 11031, Beat_a_puzzle_with_attempts = 11032,
            Beat_a_puzzle_with_extra_moves = 11033, Beat_a_puzzle_with_0_move_left = 11034,
            Beat_puzzles_without_a_fail = 11035, Finish_chapters = 12001, Play_stories = 12002, Finish_stories = 12003,
            Own_outfits = 12004, Own_hairstyles = 12005, Play_special_plots = 12006,
            Write_a_review_for_the_game = 12007);

}  // namespace Zorvik
