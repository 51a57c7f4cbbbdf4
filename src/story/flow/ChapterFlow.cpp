#include "story/flow/ChapterFlow.h"

#include "core/config/BookRecords.h"
#include "story/flow/BookChapterEndView.h"
#include "story/flow/NextChapterView.h"
#include "story/model/StoryBook.h"
#include "ui/popups/ErrorView.h"
#include "ui/window/UIManager.h"

namespace Zorvik::StoryFlow {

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

}  // namespace Zorvik::StoryFlow
