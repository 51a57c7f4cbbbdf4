#pragma once

#include <functional>

#include "characters/wardrobe/EnterType.h"
#include "engine/routine/Routine.h"
#include "ui/loading/LoadingBar.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class RawImage;
}

namespace Zorvik::UI {

/// The full-screen window with a progress bar, on the roads into the game, into a book and into the wardrobe.
class LoadingView final : public BaseWindow {
public:
  void StartLoadGame();

  /// Where the next `StartLoadBook` opens the book; 0 stands for where it was left.
  void SetNodeInfo(int chapter, int paragraph, int nodeNumber) { position_ = {chapter, paragraph, nodeNumber}; }
  /// A book or chapter that cannot be opened is logged, and the road leads to the hall.
  void StartLoadBook(int bookId);

  void StartLoadGarderobe(EnterType et);

  void UpdateSlider(int progress) { bar_.Advance(progress); }

private:
  struct Position {
    int chapter = 0;
    int paragraph = 0;
    int nodeNumber = 0;
  };

  void Init() override;
  void ShowContent(bool isChapter);
  void ShowChapter(int bookId);
  void CloseOthers() const;
  /// Back to the hall; `told`, when not empty, is what the player reads there.
  void GiveUp(std::string_view reason, std::string told = {});
  void EnterGame();

  Routine LoadGameData();
  Routine LoadChapter(int bookId);
  Routine LoadGarderobeView(std::function<void()> onComplete);

  LoadingBar bar_;
  Position position_;
  Ref<RawImage> bgImg_;
};

}  // namespace Zorvik::UI
