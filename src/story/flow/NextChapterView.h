#pragma once

#include <string>

#include "core/config/BookRecords.h"
#include "economy/rewards/RewardFlight.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class Animator;
class RawImage;
class Text;
}  // namespace Engine

namespace Zorvik::UI {
class TopPanel;

/// Offers the next chapter when one ends: its picture and description, its ticket price, and a countdown after which
/// the book goes on by itself. The first offer of a chapter gives a diamond.
class NextChapterView final : public BaseWindow {
public:
  /// Fills it once; later calls change nothing.
  void SetData(const ChapterData& data);
  /// Goes on to the offered chapter, paying its tickets while it is locked.
  void OnClickContinue();
  /// Hides the controls for a moment.
  void OnHideObjectClick();
  /// Flies one diamond from the reward icon to the counter bar and grants it.
  void ShowRewardFly();
  bool IsCanGetReward() const { return rewardFlight_.IsCanGetReward(); }
  const ChapterData& Chapter() const { return chapterData; }

private:
  void Init() override;
  void OnShow() override;
  void OnClose() override;
  void BindButtons();
  void InitTopPanel();
  void GiveFirstOfferGift();
  void StartCountDown();
  void PlayOpening();
  void OnSDKAdReward(const std::string& page);
  void GrantDiamond();
  void GoOn();

  Ref<Text> descText;
  Ref<RawImage> rawImg;
  Ref<Text> costTicketText;
  Ref<Text> currentLevelText;
  Ref<Text> continueText;
  Ref<Text> countDownText;
  Ref<Node> effectObj;
  Ref<Node> ticketObj;
  Ref<Node> costImg;
  Ref<Node> animation;
  Ref<Node> animation2;
  Ref<Node> topBar;
  Ref<Node> pauseBtn;
  Ref<Node> continueBtn;
  Ref<Node> playBtn;
  Ref<Node> rewardIcon;
  Ref<Node> diamondObj;
  Ref<TopPanel> topPanel;
  Ref<Animator> hideSlideController;
  RewardFlight rewardFlight_;
  ChapterData chapterData;
  Timer countDownTimer;
  Timer timer;
  std::string m_page;
  int countDown_ = 0;
  bool isSetData = false;
};

}  // namespace Zorvik::UI
