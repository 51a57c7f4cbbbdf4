#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "story/model/BookNodeData.h"

namespace Zorvik::StoryModel {

/// One script node. Playing it announces it on the bus; the reader completes it once it has been shown and answered.
class BookNode final : public Object, public std::enable_shared_from_this<BookNode> {
public:
  explicit BookNode(BookNodeData data);

  /// Parses the scene, then publishes "Event_StoryNodePlay".
  void Play();
  /// Publishes "Event_StoryNodePlayOver", once for each time it was played.
  void Complete();
  /// Whether it has been played and not yet completed.
  bool IsPlaying() const { return isPlaying_; }
  /// Fills `sceneId` and `dayOrNight`; an empty scene becomes "101_0".
  void Parse();

  bool isHaveRole() const { return m_data.role != 0; }
  bool isHaveOption() const { return m_data.optionType != OptionType::None; }
  bool isHaveOptionItems() const { return !m_data.optionText1.empty(); }
  bool isSureAppearanceNode() const { return m_data.functionTag == NodeFunctionTag::SureChangeAppearance; }
  int GetUseRoleNum() const { return m_data.optionType == OptionType::Apprearance ? 1 : 0; }
  /// For a look choice its role, or the current book's main role when it names none; 0 for any other node.
  int GetApprearanceRoleId() const;
  /// For a look choice the look number of each choice, the part before any "|".
  std::vector<int> GetUseApprearance() const;
  /// The name the player gave the main role, or the configured name of any other; empty for narration, an unnamed
  /// main role or a role that the tables lack.
  std::string GetRoleName() const;
  OptionType GetOptionType() const { return m_data.optionType; }
  /// Chapter, paragraph and number joined by "_".
  std::string Key(int chapter) const;
  void CheckNodeData() const {}

  BookNodeData m_data;
  int sceneId = 0;
  int dayOrNight = 0;
  /// A look choice's non-empty parameters in option order; empty for any other node.
  std::vector<std::string> optionParams;

private:
  bool isPlaying_ = false;
};

/// "2_30_40".
std::string NodeKey(int chapter, int paragraphId, int nodeNumber);

}  // namespace Zorvik::StoryModel
