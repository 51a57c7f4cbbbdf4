#pragma once

#include "engine/routine/Routine.h"
#include "ui/loading/LoadingBar.h"

namespace Zorvik::UI {

/// A plainer start-up screen that is no window and lets a new player choose a book. The game starts with `LoadingView`.
class LoadGame final : public Component {
public:
  void StartLoadGame();
  /// One step whatever the number, or all of them for -1.
  void UpdateSlider(int progress) { bar_.Advance(progress == LoadingBar::kFill ? progress : 1); }

private:
  void Awake() override;
  Routine Load();
  Node& Root() const;

  LoadingBar bar_;
};

}  // namespace Zorvik::UI
