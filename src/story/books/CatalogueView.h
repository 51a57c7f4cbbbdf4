#pragma once

#include <vector>

#include "core/config/BookRecords.h"
#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

/// The chapters of the book being read: each with its number, title, share read and lock. A tap on a row that is
/// open leads into that chapter.
class CatalogueView final : public BaseWindow {
public:
  /// Folds away, then closes and tells the reader that it shows again.
  void PlayCloseAnimation();

protected:
  void Init() override;
  void OnShow() override;

private:
  void UpdateItems();
  void BuildRow(const ChapterData& chapter);
  void OnClickRow(int chapterId, const Ref<Node>& button);

  Ref<Node> templeteItem_;
  Ref<Node> content_;
  std::vector<ChapterData> chapterDataList_;
  bool clickLock_ = false;
  bool closing_ = false;
};

}  // namespace Zorvik::UI
