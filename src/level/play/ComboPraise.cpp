/*
 * Picks a praise word for a finished turn, then shows and sounds it. PlayCombo turns three turn
 * counters into a tier and draws a word of that tier, with comboUsedResDict_ remembering between
 * turns which words were shown. The drawn word is both the sprite name and the tail of the sound
 * name. OnTurnEnd has to call PlayCombo before it resets the counters, or no tier would be
 * reached.
 */
#include "level/play/ComboPraise.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "level/ComboWords.h"
#include "level/EliminateManager.h"
#include "match3/board/Managers.h"
#include "match3/cells/RoleAnim.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik {
namespace {

constexpr float kWordVolume = 0.8f;

}  // namespace

namespace ComboPraise {
namespace {

struct Range {
  int least;
  int most;

  bool Holds(int count) const { return count >= least && count <= most; }
};

struct TierRule {
  Range actions;
  Range removed;
};

constexpr int kAny = 1 << 30;
/// From the top tier down; matches and fired pieces share a range.
constexpr std::array<TierRule, 3> kTiers = {{{{8, kAny}, {31, kAny}}, {{6, 7}, {26, 30}}, {{4, 5}, {21, 25}}}};

}  // namespace

// The rules run from the top down, so the best tier that one of the numbers reaches wins, and the
// index is turned round to make 2 the top tier. Six matches with 31 removed pieces give 2, because
// the removed pieces alone meet the first rule.
int Tier(int matches, int fired, int removed) {
  for (int index = 0; index < static_cast<int>(kTiers.size()); ++index) {
    const TierRule& rule = kTiers[static_cast<std::size_t>(index)];
    if (rule.actions.Holds(matches) || rule.actions.Holds(fired) || rule.removed.Holds(removed)) {
      return static_cast<int>(kTiers.size()) - 1 - index;
    }
  }
  return kNoTier;
}

std::string DrawWord(int tier, OrderedMap<int, std::vector<std::string>>& used) {
  const auto& words = ComboResDict.at(static_cast<std::size_t>(tier));
  std::vector<std::string>& shown = used[tier];
  // Clearing here keeps the pool below from being empty. The last word of one cycle may therefore
  // open the next.
  if (shown.size() >= words.size()) shown.clear();
  std::vector<std::string> pool;
  for (const std::string_view word : words) {
    if (std::ranges::find(shown, word) == shown.end()) pool.emplace_back(word);
  }
  // The pool's size is not an index, so this relies on Range leaving out its upper bound.
  std::string word = pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))];
  if (std::ranges::find(shown, word) != shown.end()) {
    Log::Error("重复使用combo ：{}", word);
  } else {
    shown.push_back(word);
  }
  return word;
}

}  // namespace ComboPraise

void EliminateManager::PlayCombo() {
  if (!Managers::stateManager || Managers::stateManager->State != LevelState::Gaming) return;
  const RecorderManager& recorders = RecorderManager::Instance();
  const int tier = ComboPraise::Tier(recorders.GetCount(RecorderType::Match_normal),
                                     recorders.GetCount(RecorderType::Activate_tools),
                                     recorders.GetCount(RecorderType::Eliminate_except_tools));
  // This must come before DrawWord, where -1 cast to an unsigned index would be far out of range.
  if (tier == ComboPraise::kNoTier) return;
  PlayRoleAnim(RoleAnim::LAUGH, true, true);
  const std::string word = ComboPraise::DrawWord(tier, comboUsedResDict_);
  PlayWordEffect(word);
  // The tier is added to the first channel's number, so the channels of the tiers must stay
  // consecutive in AudioType.
  const auto channel = static_cast<AudioType>(ToInt(AudioType::sound_match_combo_text_0) + tier);
  AudioManager::Instance().PlayAudio("sound_" + word, channel, false, false, kWordVolume);
}

}  // namespace Zorvik
