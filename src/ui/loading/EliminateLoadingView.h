#pragma once

#include <functional>

#include "characters/wardrobe/EnterType.h"
#include "engine/routine/Routine.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class SkeletonGraphic;
}

namespace Zorvik::UI {

ENGINE_ENUM(EliminateLoadingType, Eliminate_level, Hall_view, Garderobe_Exit, EliminateToGarderobe);

/// The curtains that close over the way into a level, out of one and out of the wardrobe. A window carries one road.
class EliminateLoadingView final : public BaseWindow {
public:
  using Action = std::function<void()>;

  /// `tabIndex` is the hall's tab to arrive on. A second call is ignored.
  void StartLoading(EliminateLoadingType type, int tabIndex = 0);
  /// Another end for the way into a level, which opens on the welcome window.
  void OnShowWelcomeWndHandle();

  // An animation that is missing completes at once.
  void PlayCurtainsAnim(bool open, Action onComplete = {});
  void PlayEliminateAnim(bool show, Action onComplete = {});
  void PlayLoadingTxtAnim(bool show, Action onComplete = {});

  void LoadHallView(int tabIndex, Action onComplete);
  void StartLoadGarderobe(EnterType et, Action onComplete);

private:
  void Init() override;
  void Play(const Ref<SkeletonGraphic>& skeleton, std::string_view animation, Action onComplete);
  void EnterLevel();
  Routine LoadLevel();
  void OnLevelStarted();
  void RevealLevel(std::string nextWindow);
  /// Closes the curtains and gives `travel` the action that opens them again.
  void Leave(std::function<void(Action)> travel);
  void OpenCurtains(Action afterwards = {});

  Ref<SkeletonGraphic> mWndSkeleton_;
  Ref<SkeletonGraphic> mEliminateSkeleton_;
  Ref<SkeletonGraphic> mLoadingTxtSkeleton_;
  bool isUnderWay_ = false;
};

}  // namespace Zorvik::UI
