#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/ApprearancePos.h"
#include "economy/rewards/RewardFlight.h"
#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "story/reader/OptionItem.h"
#include "story/reader/ReaderStage.h"
#include "story/reader/looks/StoryShowItem.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class CanvasGroup;
class ClipPlayer;
class Image;
class InputField;
class RawImage;
class ScrollRect;
class Slider;
class Text;
}  // namespace Engine

namespace Zorvik {
class RoleObject;
}

namespace Zorvik::UI {
class PhoneView;
class ScrollPageComponent;
class TopPanel;
}  // namespace Zorvik::UI

namespace Zorvik::StoryModel {
class BookNode;
}

namespace Zorvik::UI {

/// The reader: shows the node that the story model announces, waits for the player and hands the node back. It never
/// chooses the next node itself.
class StoryView final : public BaseWindow {
public:
  using NodePtr = std::shared_ptr<StoryModel::BookNode>;

  /// A tap on the scene, as the player or auto-play makes it.
  void OnBgClick();
  /// The playback speed of the cards' animations; their timers keep their lengths.
  void SetDialogueSpeed(float speed);
  void SetClickLock(bool isLock) { m_clickLock = isLock; }
  /// Flies one diamond from the reward icon to the counter bar and grants it.
  void ShowRewardFly();
  bool IsCanGetReward() const { return rewardFlight_.IsCanGetReward(); }
  /// A choice, once pressed, takes the look panel's fold button away.
  void HidePickBtn();

  const NodePtr& CurrentNode() const { return bookNode; }
  /// Whether the line of the node on screen has been typed out.
  bool IsTalkingOver() const { return isTalkingOver; }
  /// Choice buttons take it while they handle a press, so that one press is handled at a time.
  bool m_clickLock = false;

private:
  void Init() override;
  void OnShow() override;
  void OnHide() override;

  // The course of a node.
  void OnStoryNodePlay(const NodePtr& node);
  bool HandOverToPhone(const NodePtr& node);
  static bool KeepsCardOpen(const StoryModel::BookNode& old, const StoryModel::BookNode& next);
  void PlayEndNode(const NodePtr& lastNode, std::function<void()> onCompleteCallback, bool isEnd);
  void StartNewNode();
  void UpdateNode();
  void OnSceneTap();
  void SkipTyping();
  void ShowChapterTitle(const StoryModel::BookNode& node);

  // The line.
  void ShowDiague();
  void OpenNarrationCard();
  void OpenRoleCard();
  void OnRoleCardOpened(bool restartChoices);
  void ShowThought();
  void ShowSpeakerName(std::string_view name);
  void SetDialogueDirection(int pos);
  void UpdateTextHeight();
  void ApplyCardHeight(float height);
  /// Both cards at their places, raised by `lift`.
  void PlaceCards(float lift);
  void PlayEmotion();
  void RoleHeadDoShake();
  void StartTyping();
  Routine PlayDialogue(std::string line, Ref<Text> component);
  void UpdatePickDialogueBtn();
  std::string LineOf(const StoryModel::BookNode& node) const;
  /// A naming or a look choice asks its line as a question over its panel.
  void ShowQuestion();
  void HideQuestion();

  // The scene.
  void ChangeScene();
  void ChangeBgImage(int sceneId);
  /// Starts decoding the pictures that the node and the one after it show: roles and the next new backdrop.
  void PrefetchPictures(const NodePtr& node);
  /// Starts decoding the pictures of the windows that the node or the next one opens: the phone, the chapter's end.
  void PrefetchWindows(const StoryModel::BookNode& node, const StoryModel::BookNode* next);
  /// The pictures of a window's template.
  void PrefetchWindow(std::string_view name);
  /// Whether the node is a choice with a price on one of its options.
  bool OffersPricedChoice(const StoryModel::BookNode& node) const;
  void ShowBgEffect(std::string_view picture);
  void FadeSceneName();
  void FitBackdrop();
  /// Leans the picture by `x`, as far as the scene leaves room for.
  void SlideBackground(float x, bool snap);
  void SlideTowardsSpeaker();
  void UpdateNodeEffect(const StoryModel::BookNode& node);
  void PlayNodeSound();
  /// The waking's lids, shut until they open.
  Ref<Node> MakeEyes();
  void ShutEyes();
  void PlayEyeOpenEffect();

  // The controls.
  void FindWidgets();
  /// The look choice's panel, its cards and the model that tries them on.
  void FindLookWidgets();
  void BindButtons();
  void InitTopPanel();
  void MakeChooseEffect();
  void UpdateProgross();
  void UpdateAdBtn();
  void OnSDKAdReward(const std::string& page);
  void OnHideObjectClick();
  void OnHideObjectStartCountDown();
  void PauseHideCountDown();
  void OnClothClick();
  void OnHomeClick();
  void OnJumpClick();
  /// Shows the jump panel for `seconds`.
  void OfferJump(float seconds);
  /// While a question waits for its answer the jump panel is put by, and it comes back for the time it had left.
  void HoldJump();
  void ResumeJump();
  void OnGmClick();
  void HideAll();
  void NextAutoPlaySpeed();
  void ShowAutoPlay(int speed);

  // Choices and names.
  void ShowBranchNode();
  void ShowSetNameNode();
  void OnSureNameBtnClick();
  void ShowNameTip();
  void OnRandomName();
  void OnNameTap();
  void OnStoryRoleAddAttribute(const std::vector<std::string>& param);
  std::vector<std::unique_ptr<OptionItem>>& PanelFor(const StoryModel::BookNode& node);
  void ShowOptionButtons(std::vector<std::unique_ptr<OptionItem>>& buttons);
  /// Of the choices that the node on screen shows, with the room between them.
  float ChoicesHeight();
  /// Whether the node offers a priced choice while the player has too few diamonds.
  bool NeedsPuzzleTip();
  /// Over priced choices the puzzle tip stands on the card, clear of the speaker's face.
  void PlaceGuideOverCard();
  void UpdateChoiceGuide();
  /// The puzzle tip judged again when the player's counts change.
  void UpdatePuzzleTip();

  // Looks.
  void ShowAppearanceNode();
  /// The cards of a look choice: a suit's, or one for each look the node offers.
  std::vector<AppearanceInfoData> ReadLookCards(const StoryModel::BookNode& node, const RoleObject& role);
  /// Starts decoding the pictures of a look choice's cards.
  void PrefetchLookCards(const StoryModel::BookNode& node);
  /// The model that tries the looks on, made for the choosing role.
  void PreparePickerModel();
  void ShowLookCards(const std::vector<AppearanceInfoData>& cards);
  /// Over a look choice the puzzle tip stands on the price, clear of the role's face and of the cards.
  void PlaceGuideOnPrice();
  /// The puzzle tip just above the target, its right edge on the target's; `rise` raises the target's top.
  void PlaceGuideAbove(Node& target, float rise);
  void OnStoryShowItemClicked(int index);
  void StepLook(int step);
  void UpdateApprearancePanel();
  AppearanceInfoData CurrentLookInfo() const;
  /// The name and words shown over the cards: the chosen look's, or for a suit its cloth's name and its own words.
  AppearanceInfoData CurrentCaption() const;
  void OnAppreanceSureClick();
  void ChangeAppreaceSucceed();
  void ApplyToSpareModels(int chosen);
  void OnStorySureAppearance();
  void OnResetAppearance();
  void ReleasePickerModel();
  void ShowPremiumEffects(bool isPremium);
  void UpdatePickBtn();
  void UnfoldLookPanel();
  void onScrollStart(int pageIndex);
  void OnScrollEnd(int pageIndex);

  // Phone scenes.
  void ShowPhoneLetter();
  void ShowPhoneVoice();
  Ref<PhoneView> ShowPhone();

  NodePtr bookNode;
  ReaderStage stage_;
  /// The backdrop decoded ahead of its scene, by picture name.
  struct {
    std::string name;
    std::shared_ptr<Texture> texture;
  } aheadBackdrop_;
  /// The pictures of the windows and look cards to come, kept while they decode: assets are only cached while in use.
  std::vector<std::shared_ptr<Texture>> aheadPictures_;
  Ref<RoleItem> pickerModel_;
  std::vector<std::unique_ptr<StoryShowItem>> storyShowItems;
  std::vector<int> suitIds_;
  std::vector<int> apprearanceArray;
  std::vector<int> branchArray;
  ApprearancePos apprearancePos = ApprearancePos::None;
  int currentRoleId = 0;
  int currentAprrearanceIndex = 0;
  int totalApprearanceCount = 0;
  bool isSuit = false;
  bool isCanApprearanceBtnClick = false;
  /// Set on confirming a look, until the next look choice.
  bool isLookChosen_ = false;
  /// The look panel is folded away.
  bool isPick = false;
  bool isCanClickPick = true;
  /// A page of the model area is scrolling.
  bool isScroll = false;
  /// The node's kind of choice differs from the one before it.
  bool isFirstChangeCloth = false;
  int currentPageIndex = 0;
  Ref<Node> pickBtn;
  Ref<Node> appearanceFrame;
  Ref<Node> curPageFlag;
  Ref<Node> lookPanel_;
  Ref<Animator> apprearanceController;
  Ref<ClipPlayer> roleMaskAni;
  Ref<ScrollPageComponent> scrollPageComponent;
  Ref<Node> rehandlingEffectObj;
  Ref<Node> rehandlingEffectObj2;
  Ref<Node> apprearanceObj;
  Ref<Node> apprearanceSureBtn;
  Ref<Node> chooseClothAnimaObj;
  /// Petals at the role's feet when a look is confirmed; made once, on the first show.
  Ref<Node> effectChooseObj;
  Ref<Node> paidObject;
  Ref<Node> chooseCost_;
  Ref<Node> showInfoItem;
  Ref<Node> roleInfoScrollContent;
  Ref<Node> roleItemContent;
  Ref<ScrollRect> changeClothScrollRect;
  Ref<Text> apprearanceText;
  Ref<Text> curChoiceText;
  Ref<Text> payText;
  Ref<Text> apprearanceChooseCostText;

  Ref<Text> talkTextComponent;
  Ref<Text> noRoleTalkTextComponent;
  Ref<Text> nameText;
  Ref<Text> nodeText;
  Ref<Text> attributeText;
  Ref<Text> jumpText;
  Ref<Text> currentLevelText;
  Ref<Text> chapterText;
  Ref<Text> chapterNumText;
  Ref<Text> sceneDescText;
  Ref<Text> autoPlayText;
  Ref<InputField> nameInput;
  Ref<Node> nameTap_;
  std::vector<std::unique_ptr<OptionItem>> optionItems;
  std::vector<std::unique_ptr<OptionItem>> optionItems2;

  Ref<Button> clothBtn;
  Ref<Node> autoBtn;
  Ref<Image> autoImg;
  Ref<Node> pauseBtn;
  Ref<Node> giftBtn;
  Ref<Node> pickDialogueBtn;
  Ref<Node> diamondObj;
  Ref<Node> topDiamondPanel;
  Ref<TopPanel> topItemPanel;
  Ref<Node> rewardIcon;
  RewardFlight rewardFlight_;
  Ref<Node> dialogueObj;
  Ref<Node> dialogueNoRoleObj;
  Ref<Node> optionsObj;
  Ref<Node> optionsNoRoleObj;
  Ref<Node> sceneMask;
  Ref<Node> gameGuideObject;
  Ref<Node> attributeObject;
  Ref<Node> selectNamePanel;
  Ref<Node> questionObj;
  Ref<Text> questionText;
  Ref<Node> jumpPanel;
  Ref<Node> imgTalk;
  Ref<Node> bgRectrans;
  Ref<Node> renderImg;
  Ref<Image> attributeIcon;
  Ref<Image> dialogueBgBodyImg;
  Ref<Image> dialogueBgTopImg;
  Ref<Image> headBg;
  Ref<Image> headShadow;
  Ref<Image> noRoleBg;
  Ref<RawImage> bgImage;
  Ref<ClipPlayer> bgMoveAni;
  Ref<Animator> startLogueController;
  Ref<Animator> noRoleStartLogueController;
  Ref<Animator> optionAnimaController;
  Ref<Animator> noRoleOptionAnimaController;
  Ref<Animator> hideSlideController;
  Ref<Slider> progressSlider;
  Ref<CanvasGroup> chapterCanvasGroup;
  Ref<CanvasGroup> sceneDescGroup;
  Ref<Node> bgEffectObj;
  Ref<Node> nodeEffectObj;
  Ref<Node> expressEffect;
  /// Lids shut ahead of their opening.
  Ref<Node> shutEyes_;

  RoutineHandle routine_dialogue;
  Timer timer;
  Timer quickReadTimer;
  Timer completeCallbackTimer;
  Timer jumpTimer_;
  double jumpEndsAt_ = 0;
  float jumpHeldSeconds_ = 0;

  int curSceneId = 0;
  int curDayOrNight = 0;
  int showOptionItemNum = 0;
  int autoPlaySpeed = 0;
  int lastEmotion = 0;
  int lastRoleId = 0;
  float dialogueClipLength_ = 0;
  float optionClipLength_ = 0;
  float cardHeight_ = 0;
  /// Where the cards stand without choices, and how far the choices lift them.
  float roleCardY_ = 0;
  float narrationCardY_ = 0;
  float cardLift_ = 0;
  /// How far the picture may lean either way before its margin would show.
  float leanRoom_ = 0;
  bool isTalkingOver = false;
  bool isCanQuickRead = false;
  bool m_isNotPackUpDialogue = false;
  bool isPlayEndNode = false;
  bool isFirstPlayEndNode = false;
  bool isClickHomeBtn = false;
};

}  // namespace Zorvik::UI
