/*
 * Opens each window through UIManager under a fixed name and passes it its data only if the window
 * is there. ShowPictureAWhile works instead on a window that is already open, with a timer the
 * caller owns.
 */
#include "story/flow/ChapterFlow.h"

#include "core/config/BookRecords.h"
#include "engine/animation/Animator.h"
#include "story/flow/BookChapterEndView.h"
#include "story/flow/NextChapterView.h"
#include "story/model/StoryBook.h"
#include "ui/popups/ErrorView.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/UIManager.h"

namespace Zorvik::StoryFlow {
namespace {
constexpr float kPictureSeconds = 5.0f;
}  // namespace

void ShowNextChapterView(const ChapterData& row) {
  const auto view = UIManager::Instance().ShowWindow<NextChapterView>(StoryModel::kNextChapterViewName, UILayer::Popup);
  if (view) view->SetData(row);
}

void ShowRestartChapterView() {
  UIManager::Instance().ShowWindow(StoryModel::kRestartChapterViewName, UILayer::Popup);
}

void ShowBookChapterEndView(int bookId, int chapter, int nextChapter) {
  const auto view =
      UIManager::Instance().ShowWindow<BookChapterEndView>(StoryModel::kBookChapterEndViewName, UILayer::Popup);
  if (view) view->SetData(bookId, chapter, nextChapter);
}

void ShowErrorView(std::string_view message) {
  if (const auto view = UIManager::Instance().ShowWindow<ErrorView>("ErrorView", UILayer::Notice))
    view->SetMsg(message);
}

void ShowPictureAWhile(UI::BaseWindow& window, const Ref<Engine::Animator>& controls, const Ref<Node>& pauseBtn,
                       Timer& timer) {
  controls->Play("hideSlide");
  // Ends the wait of an earlier call. Without this, a second call at 3 seconds would see the
  // controls return at 5 instead of 8.
  timer.Remove();
  pauseBtn->SetActive(false);
  // The callback copies both references, since the parameters may be gone when it runs.
  timer = window.AddTimer(kPictureSeconds, [controls, pauseBtn] {
    controls->Play("hideSlideReverse");
    pauseBtn->SetActive(true);
  });
}

}  // namespace Zorvik::StoryFlow
