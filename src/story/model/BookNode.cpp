/*
 * Carries one script node through its run: Play parses the scene and announces the node on the
 * bus, and Complete announces that it is over. Other methods work out its role, name and looks
 * from the record, the role objects and the selected book. Both announcements use
 * shared_from_this, so a shared_ptr must own the node before either is called.
 */
#include "story/model/BookNode.h"

#include <fmt/format.h>

#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "engine/base/Bus.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"

namespace Zorvik::StoryModel {
namespace {

constexpr std::string_view kDefaultScene = "101_0";
constexpr int kDefaultSceneId = 101;

// The number before any "|": "12|1020" gives 12.
std::optional<int> LookNumberOf(std::string_view params) {
  // Without a "|" the whole text is taken, so "12" gives 12 as well.
  return ParseNumber<int>(Trim(params.substr(0, params.find('|'))));
}

}  // namespace

std::string NodeKey(int chapter, int paragraphId, int nodeNumber) {
  return fmt::format("{}_{}_{}", chapter, paragraphId, nodeNumber);
}

BookNode::BookNode(BookNodeData data) : m_data(std::move(data)) {
  if (m_data.optionType != OptionType::Apprearance) return;
  for (int index = 1; index <= kOptionCount; ++index) {
    // Empty parameters are left out, so positions can shift: with option 2 empty, option 3 sits at
    // position 1.
    if (!m_data.OptionParams(index).empty()) optionParams.push_back(m_data.OptionParams(index));
  }
}

void BookNode::Play() {
  Parse();
  // Set before publishing, so a listener that completes the node at once finds it playing.
  isPlaying_ = true;
  Bus::Publish(ConstDefine::Event_StoryNodePlay, shared_from_this());
}

void BookNode::Complete() {
  // The flag is cleared before the event goes out, so a repeated call, even from a listener,
  // publishes nothing.
  if (!std::exchange(isPlaying_, false)) return;
  Bus::Publish(ConstDefine::Event_StoryNodePlayOver, shared_from_this());
}

void BookNode::Parse() {
  if (m_data.sceneType.empty()) m_data.sceneType = kDefaultScene;
  const std::vector<std::string_view> parts = Split(m_data.sceneType, '_');
  const auto scene = ParseNumber<int>(Trim(parts[0]));
  const auto variant = parts.size() > 1 ? ParseNumber<int>(Trim(parts[1])) : std::optional<int>(0);
  if (!scene || !variant) {
    Log::Warning("node {}_{} has the scene \"{}\"; it shows scene {}", m_data.paragraphId, m_data.number,
                 m_data.sceneType, kDefaultSceneId);
  }
  sceneId = scene.value_or(kDefaultSceneId);
  // The variant counts only beside a readable scene: "abc_1" gives scene 101 with variant 0.
  dayOrNight = scene ? variant.value_or(0) : 0;
}

int BookNode::GetApprearanceRoleId() const {
  if (m_data.optionType != OptionType::Apprearance) return 0;
  if (m_data.role != 0) return m_data.role;
  // The answer depends on the book selected at the time of the call, which includes the time a
  // chapter is loaded.
  const StoryBook* book = StoryManager::Instance().currentSelectBook;
  return book ? book->m_data.mainRoleId : 0;
}

std::vector<int> BookNode::GetUseApprearance() const {
  std::vector<int> looks;
  for (const std::string& params : optionParams) {
    if (const auto look = LookNumberOf(params)) looks.push_back(*look);
  }
  return looks;
}

std::string BookNode::GetRoleName() const {
  // The main role goes by the name the player gave it; the others by their own.
  if (const RoleObject* role = RoleManager::Instance().FindRole(m_data.role)) {
    return role->m_data.roleType == RoleType::Main ? role->ShownName() : role->m_data.name;
  }
  const RoleData* row = ConfigManager::Instance().roleDataDic.Find(m_data.role);
  return row ? row->name : std::string();
}

std::string BookNode::Key(int chapter) const {
  return NodeKey(chapter, m_data.paragraphId, m_data.number);
}

}  // namespace Zorvik::StoryModel
