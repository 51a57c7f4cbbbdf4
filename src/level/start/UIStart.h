#pragma once

#include <array>
#include <deque>

#include "engine/base/OrderedMap.h"
#include "level/start/BoosterSlot.h"
#include "match3/rules/goals/GoalType.h"
#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

class UITargetItem;

/// The door to every level: its title, goals, difficulty and pre-level boosters, and the play button.
class UIStart final : public BaseWindow {
public:
  static constexpr std::string_view m_page = "video_match_select_boost";

  void OnWndMsg(UIMsgType msgType, const UIMsgParams& paramLst) override;

  /// Once for each opening of the window, however often it is asked.
  void StartLevel();
  void LevelEndHandle(bool isVictory);
  void SelectProp(int slot);
  void OnClickUnlockProp(int slot);
  void UpdateRewardBtn();
  bool CheckAdShow() const;
  void OnClickRewardBtn();
  void OnCloseBtnClick();
  void Come2Story();
  bool CheckCome2StoryBtn() const;
  void TryShowCome2StoryBtn();
  void CreateTargetItem(GoalType type, int num);

  bool GetPropLock(int slot) const;
  int GetPropNum(int slot) const;
  int GetPropPrice(int slot) const;
  bool PropIsInfinite(int slot) const;
  /// False when the level's file was refused, so that nothing can be started.
  bool IsLevelLoaded() const { return isLevelLoaded_; }

protected:
  void Init() override;
  void OnShow() override;

private:
  void BindControls();
  /// The goals' and the boosters' slots among them.
  void FindWidgets();
  /// Reads the level about to be played, and shows whether it is a hard one.
  void LoadLevel();
  void UseProp(int slot);
  void ShowBoosters();
  void SetPlayText(std::string_view text);
  /// After a level has ended, won or lost, the progress toward the next level gift.
  void ShowLevelGift();

  std::array<BoosterSlot, 3> propList_;
  /// The goal items not in use, and those that show a goal.
  std::deque<Ref<UITargetItem>> alltargetItems_;
  OrderedMap<GoalType, Ref<UITargetItem>> tarItems_;
  Ref<Node> levelText_;
  Ref<Node> playBtn1_;
  Ref<Node> playBtn2_;
  Ref<Node> rewardBtn_;
  Ref<Node> come2StoryBtn_;
  Ref<Node> heartChangeEffectNode_;
  Ref<Node> levelGiftWidget_;
  bool isLevelLoaded_ = false;
  bool isStarted_ = false;
};

}  // namespace Zorvik::UI
