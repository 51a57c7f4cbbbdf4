#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "ui/window/UIType.h"

namespace Zorvik::StoryModel {
class BookNode;
}

namespace Zorvik {
class RoleItem;
}

namespace Zorvik::UI {

/// The roles on the reader's stage: the one that a node places, shown whole when it asks for that, and the one that
/// stands behind the speaker's card. A role that cannot be found is logged and left out.
class ReaderStage {
public:
  /// Finds the places of the reader's template.
  void Bind(Node& window, UILayer layer);

  /// Clears the stage and places the node's role, shown whole if the node asks for that.
  void PlaceNodeRole(const StoryModel::BookNode& node);
  /// Starts decoding the pictures of the node's role, so that showing it does not wait for them.
  void PrefetchRole(const StoryModel::BookNode& node) const;
  /// The node's role behind the speaker's card, dressed as the node says. `keepOpen` keeps the one there.
  void ShowSpeaker(const StoryModel::BookNode& node, bool keepOpen);
  void HideAll();
  /// Hides every model and hands the stage's back to the registry.
  void Release();
  void HideSpeaker();
  void HideBody();

  /// On the speaker, looped; nothing without one.
  void PlaySpeaker(std::string_view animation);
  /// The light that runs over a surprised speaker's look.
  void HighlightSpeaker();
  bool HasSpeaker() const { return speakerId_ != 0; }
  /// Where the speaker's mood effects go.
  const Ref<Node>& SpeakerPlace() const { return roleTrans_; }
  /// The role placed by the node, or 0.
  int BodyRoleId() const { return bodyId_; }

  /// The name that the player gave the main role; empty when none.
  static std::string MainRoleName();
  /// The id of the current book's main role, or 0.
  static int MainRoleId();
  /// Names a role, which is saved with it.
  static void NameRole(int roleId, const std::string& name);
  /// Adds points to an attribute of a role, which are saved with it.
  static void AddAttribute(int roleId, int attribute, int amount);
  /// Every spare model of the role wears its own clothes again, on the face and hair that the role has.
  static void ResetLooks(int roleId);

  /// Puts a model on the stage under `parent`, unmirrored.
  void PlaceModel(RoleItem& model, const Ref<Node>& parent) const { Place(model, parent, false); }

private:
  void Place(RoleItem& model, const Ref<Node>& parent, bool flip) const;

  Ref<Node> bodyObject_;
  Ref<Node> headTf_;
  Ref<Node> renderTexture2_;
  Ref<Node> roleTrans_;
  UILayer layer_ = UILayer::HUD;
  int bodyId_ = 0;
  int speakerId_ = 0;
};

}  // namespace Zorvik::UI
