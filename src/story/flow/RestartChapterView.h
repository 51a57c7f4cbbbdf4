#pragma once

#include "ui/window/BaseWindow.h"

namespace Engine {
class Animator;
class Text;
}  // namespace Engine

namespace Zorvik::UI {

/// Closes a finished book: it offers to read it again from its start, the chapter list, tickets, the hall, and the
/// hall's banners of other stories.
class RestartChapterView final : public BaseWindow {
public:
  void OnTicketChange(int value);
  /// Hides the controls for a moment.
  void OnHideObjectClick();
  /// Builds the banner strip.
  void InitBanner();

private:
  void Init() override;
  void OnShow() override;
  void OnClose() override;
  void Restart();

  Ref<Text> ticketText;
  Ref<Node> pauseBtn;
  Ref<Node> bannerTrans;
  Ref<Animator> hideSlideController;
  Timer timer;
};

}  // namespace Zorvik::UI
