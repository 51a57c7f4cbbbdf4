#pragma once

#include <memory>
#include <string_view>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Zorvik::StoryModel {
class BookNode;
}

namespace Zorvik::UI {

/// One message of a chat: a bubble with the sender's head, a typing mark and a read mark.
class NodeItem {
public:
  NodeItem(const Ref<Node>& copy, const Ref<Node>& parent, std::shared_ptr<StoryModel::BookNode> node);

  /// Also decides which side the bubble stands on: the player's own messages stand on the right.
  void UpdateHeadIcon(int roleId);
  void UpdateText(std::string_view text);
  void Show();
  void ShowWrite();
  void ShowRead();

  bool IsOwn() const { return isOwn_; }
  int RoleId() const { return roleId_; }
  const std::shared_ptr<StoryModel::BookNode>& GetBookNode() const { return node_; }

private:
  Ref<Node> root_;
  Ref<Node> container_;
  Ref<Text> textComponent_;
  Ref<Image> headIcon_;
  Ref<Image> bgImg_;
  Ref<Node> headObj_;
  Ref<Node> writeObj_;
  Ref<Node> readObj_;
  std::shared_ptr<StoryModel::BookNode> node_;
  int roleId_ = 0;
  bool isOwn_ = false;
};

}  // namespace Zorvik::UI
