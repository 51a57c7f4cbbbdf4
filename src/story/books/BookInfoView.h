#pragma once

#include <string>
#include <vector>

#include "core/config/BookRecords.h"
#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

/// A book's details: the poster and title of its current chapter, its labels, views and progress, and the button that
/// starts, resumes or restarts it, paying the chapter's tickets where it is locked.
class BookInfoView final : public BaseWindow {
public:
  /// Fills the window; an unknown book leaves the first book to start.
  void SetBook(int bookId);

  /// "12.35K views": thousands to two places, in their shortest form.
  static std::string ViewsText(int viewNum);

protected:
  void Init() override;
  /// A book's id as the first argument fills the window, for those that open it by name.
  void InitParams(const std::vector<std::string>& args) override;

private:
  void OnClickPlay();
  static void StartBook(int bookId, const ChapterData& chapter);

  int bookId_ = 0;
  ChapterData chapterData_;
  bool isClickClose_ = false;
};

}  // namespace Zorvik::UI
