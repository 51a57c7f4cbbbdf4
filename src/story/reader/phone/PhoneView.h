#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "story/reader/OptionItem.h"
#include "story/reader/phone/NodeItem.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class Animator;
class Image;
class RawImage;
class Text;
}  // namespace Engine

namespace Zorvik::UI {

/// The phone over the reader: a chat whose messages come one by one, with replies that are choices, or a call that
/// rings, is answered and whose lines are typed out. It takes the nodes until the story leaves the phone.
class PhoneView final : public BaseWindow {
public:
  using NodePtr = std::shared_ptr<StoryModel::BookNode>;

  void ShowNode(const NodePtr& node);
  void ShowVoice(const NodePtr& node);
  /// Keeps a node that is no phone node until the player leaves the chat; false when the chat cannot keep it.
  bool ParkNode(const NodePtr& node);
  /// The reader's controls that stand beside the phone take their taps through its dim.
  void LetThrough(std::vector<Ref<Node>> controls);

private:
  void Init() override;
  void OnClose() override;

  void ShowMessage(const NodePtr& node);
  void OnTalkClick();
  void ShowOption();
  void ShowEarlierMessages(const StoryModel::BookNode& node);
  void OnPhoneShowText(const std::string& text);
  void ScrollToEnd();
  void ShowVoiceContent();
  void ShowCaller(const StoryModel::BookNode& node);
  void ShowVoiceNode(const NodePtr& node);
  void OnVoiceClick();
  void Leave();
  void CompleteOnce(const NodePtr& node);
  void ShowReadLater();
  /// Sizes the call's card to hold the line.
  void FitLineCard(std::string_view line);
  Routine PlayDialogue(std::string line);
  bool IsBranch(const StoryModel::BookNode& node) const;

  Ref<Node> letter_;
  Ref<Node> voice_;
  Ref<Node> voiceContent_;
  Ref<Node> content_;
  Ref<Node> nodeTemplate_;
  Ref<Node> pickBtn_;
  Ref<Node> optionsObj_;
  Ref<Node> dialogueBg_;
  Ref<RawImage> voiceBg_;
  Ref<Image> headImg_;
  Ref<Text> nameText_;
  Ref<Text> clock_;
  Ref<Text> contentText_;
  Ref<Text> voiceNameText1_;
  Ref<Text> voiceNameText2_;
  Ref<Animator> animator_;
  std::vector<std::unique_ptr<OptionItem>> optionItems_;
  std::vector<std::unique_ptr<NodeItem>> nodeItemList_;
  NodePtr nextNode_;
  NodePtr m_bookNode;
  NodePtr completed_;
  RoutineHandle typing_;
  bool isCanClose_ = false;
  bool isShowOption_ = false;
  bool clickLock_ = false;
  bool isAutoPlayNext_ = false;
  bool isInitVoice_ = false;
  bool isShowVoiceContent_ = false;
  bool isCanPlayNextVoice_ = false;
  bool isSetHeadIcon_ = false;
  /// A reply has been chosen for the newest message.
  bool isAnswered_ = false;
  /// A chat tap that came between two messages, kept for the next one.
  bool isTapAhead_ = false;
};

}  // namespace Zorvik::UI
