/*
 * Completes the goals of a parsed level. CheckData works on the goal map that the file's targets
 * filled: it adds what the start layers hold, sets the foot cloth and jelly bear counts, and then
 * replaces the map with the few goals that FilterGoals keeps, with a warning for each positive
 * goal that falls out. The counts must be final before the filter runs, since a goal at 0 or below
 * is dropped.
 */
#include "match3/board/file/LevelGoals.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "match3/board/file/ConfigReader.h"
#include "match3/board/file/JellyBears.h"
#include "match3/board/file/LabelString.h"
#include "match3/board/file/LevelLimits.h"

namespace Zorvik::Match3Core {
namespace {

using enum GoalType;

constexpr std::size_t kMaxGoals = 3;
/// A box with more fireflies than this counts for no goal and takes no foot cloth.
constexpr int kMaxCountedFireflies = 19;

constexpr std::pair<std::string_view, GoalType> kStoneGoals[] = {
    {"stone", stone0_auto},
    {"stonerand", stonerand_auto},
    {"movestone", movestone_auto},
    {"movestaticstone", move_static_stone_auto},
    {"movestaticstonerand", move_static_stone_rand_auto},
    {"hardstone", hardstone1_auto},
    {"hardmovestone", hard_move_stone_auto},
};

/// 0 for anything but a firefly box.
int FirefliesIn(std::string_view entry) {
  if (!Contains(entry, "firefly")) return 0;
  const std::vector<std::string_view> parts = Split(entry, '_');
  // A missing number is passed on as empty text, so that "firefly" alone throws instead of
  // counting as 0.
  return LevelLimits::RequireNumber(parts.size() > 1 ? parts[1] : "", entry, LevelLimits::kHealth);
}

void CountObstacles(const LevelLayers& layers, GoalCounts& goals) {
  const auto add = [&](GoalType goal, int amount) {
    // A goal that the map does not hold yet is not created, so obstacles count just for goals that
    // the level lists.
    if (int* count = goals.Find(goal)) *count += amount;
  };
  for (const GridPosition pos : layers.middle.Positions()) {
    const std::string_view entry = layers.middle[pos];
    add(lock_auto, layers.lock.IsSet(pos));
    add(oil_auto, layers.oil.IsSet(pos));
    add(bottle_auto, Contains(entry, "bottle"));
    add(chocolate_auto, Contains(entry, "chocolate"));
    if (const int fireflies = FirefliesIn(entry); fireflies <= kMaxCountedFireflies) add(firefly_auto, fireflies);
    // The whole word before the first underscore must match, so "stonerand_2" counts as stonerand
    // and not as stone as well.
    for (const auto& [keyword, goal] : kStoneGoals) add(goal, entry.substr(0, entry.find('_')) == keyword);
  }
}

void CountFootCloth(LevelData& level) {
  const LevelLayers& layers = level.NormalMapData;
  int covered = 0;
  int coverable = 0;
  for (const GridPosition pos : layers.middle.Positions()) {
    const std::string& entry = layers.middle[pos];
    covered += layers.footcloth.IsSet(pos);
    coverable += level.SpecialMapData.map[pos] == LabelString::kCell;
    coverable -= Contains(entry, "factory") || FirefliesIn(entry) > kMaxCountedFireflies;
  }
  // The cells still to be covered: with 50 "1" cells, 2 of them factories, and 8 under cloth at
  // the start, 50 - 2 - 8 = 40. Without any cloth at the start the entry stays as it was.
  if (covered > 0) level.goalCounts[footcloth_auto] = coverable - covered;
}

/// Jelly is never a goal by itself: a level that writes no bear gets bears under all of it.
void CountJellyBears(LevelLayers& layers, GoalCounts& goals) {
  int bears = JellyBears::CountDeclared(layers.jellyBear, layers.jelly);
  if (bears == 0) {
    layers.jellyBear = JellyBears::PlaceAutomatically(layers.jelly);
    bears = JellyBears::CountDeclared(layers.jellyBear, layers.jelly);
  }
  goals.erase(jelly_auto);
  goals[jelly_bear_auto] = bears;
}

}  // namespace

void CheckData(LevelData& level) {
  CountObstacles(level.NormalMapData, level.goalCounts);
  CountFootCloth(level);
  CountJellyBears(level.NormalMapData, level.goalCounts);
  GoalCounts kept = FilterGoals(level.goalCounts);
  for (const auto& [goal, count] : level.goalCounts) {
    if (count > 0 && !kept.contains(goal)) {
      Log::Warning("{}: {} goals come before it, so the level does not have it", ConfigReader::GoalKey(goal),
                   kMaxGoals);
    }
  }
  level.goalCounts = std::move(kept);
}

GoalCounts FilterGoals(const GoalCounts& goals) {
  GoalCounts kept;
  for (const GoalType goal : {jelly_auto, jelly_bear_auto, footcloth_auto}) {
    if (const int count = goals.ValueOr(goal); count > 0) kept.Add(goal, count);
  }
  // The loop above needs no test of the limit, as it adds at most three.
  for (const auto& [goal, count] : goals) {
    if (count > 0 && kept.size() < kMaxGoals) kept.Add(goal, count);
  }
  return kept;
}

}  // namespace Zorvik::Match3Core
