/*
 * Looks up every sound and track named by combo words, combo steps, wardrobe reactions and story
 * chapters. RequireSound notes a missing name instead of throwing, so one item can list several,
 * and the enclosing Check::Item prints them under its subject.
 */
#include <fmt/format.h>

#include "check/Check.h"
#include "core/config/ConfigManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Diagnostics.h"
#include "level/ComboWords.h"
#include "progress/recorders/RecorderReactions.h"
#include "story/model/BookChapter.h"
#include "story/scripts/ChapterScripts.h"
#include "story/scripts/TextChapterScript.h"

// The sounds and music that content names must have a recipe or a track.
namespace {

using namespace Zorvik;

// An empty name means that no sound is wanted, so it passes.
void RequireSound(std::string_view name) {
  if (!name.empty() && !Engine::Resources::Find(fmt::format("Sound/{}", name)))
    Engine::Diagnostics::ReportMissing("sound", name);
}

// Books with isWrite set are read by LoadChapterConfig; for the others the data is copied out of
// the loaded chapter's nodes. Both ways give one list, so CheckBook need not tell them apart.
std::vector<StoryModel::BookNodeData> NodesOf(const StoryBookData& book, const StoryModel::ChapterScript& script) {
  if (book.isWrite) return GlobalFunction::LoadChapterConfig(script.text, book.id, script.chapter);
  std::vector<StoryModel::BookNodeData> nodes;
  for (const auto& node : StoryModel::BookChapter(script.chapter).LoadJsonData(script.text, script.path))
    nodes.push_back(node->m_data);
  return nodes;
}

void CheckBook(const StoryBookData& book) {
  for (const auto& script : StoryModel::ReadChapterScripts(StoryModel::ChapterScriptFolder(book.id, book.isWrite))) {
    Check::Item(script.path, [&] {
      for (const StoryModel::BookNodeData& node : NodesOf(book, script)) {
        RequireSound(node.sound);
        RequireSound(node.music);
      }
    });
  }
}

const Check::Register kCheck([] {
  // This item needs no tables, so it runs even when Init fails below.
  Check::Item("combo sounds", [] {
    for (const auto& tier : ComboResDict) {
      for (const std::string_view word : tier) RequireSound(fmt::format("sound_{}", word));
    }
    // Steps count from 1 up to and including kComboSoundCount.
    for (int step = 1; step <= RecorderReactions::kComboSoundCount; ++step)
      RequireSound(fmt::format("sound_match_combo_match_{}", step));
  });
  ConfigManager& config = ConfigManager::Instance();
  if (!config.Init()) return;
  for (const auto& [part, row] : config.emotionDic) {
    Check::Item(fmt::format("wardrobe reaction {}", part), [&] {
      for (const std::string& sound : {row.sound1, row.sound2, row.sound3}) RequireSound(sound);
    });
  }
  for (const auto& [id, book] : config.storyBookDataDic) CheckBook(book);
});

}  // namespace
