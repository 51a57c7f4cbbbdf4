#pragma once

#include <string>

#include "core/config/BookRecords.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class Image;
}

namespace Zorvik::UI {

class TopPanel;

/// A chapter's reward: it is granted once per book when the player goes on, twice over after a video, and then the
/// next-chapter window, or at the book's end the restart window, follows.
class BookChapterEndView final : public BaseWindow {
public:
  void SetData(int bookId, int chapter, int nextChapter);
  /// Grants the reward once, then leads on.
  void OnNextBtnClicked();
  int GetNextChapter() const { return nextChapter; }

private:
  void Init() override;
  void OnShow() override;
  void ShowCurrencyBar();
  bool HasReward() const;
  void UpdateAdBtn();
  void OnSDKAdClose(const std::string& page);
  void OnSDKAdReward(const std::string& page);
  void ShowNextView();

  Ref<Image> awardImage;
  Ref<Node> nextBtn;
  Ref<Node> nextBtn2;
  Ref<Node> adBtn;
  Ref<Node> hideNextBtn;
  Ref<Node> continueTextObject;
  Ref<Node> maskObject;
  Ref<Node> hideObj;
  Ref<Node> tapText;
  Ref<Node> diamondObj;
  Ref<TopPanel> topPanel;
  ChapterData chapterData;
  std::string m_page;
  int multiple = 1;
  int nextChapter = 0;
  bool isCanClickNextBtn = true;
};

}  // namespace Zorvik::UI
