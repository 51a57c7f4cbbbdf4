#pragma once

#include "core/config/BookRecords.h"
#include "core/config/ItemRecords.h"
#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

/// The gift that comes with a chapter: one of the item its row names, then on to the next chapter.
class GiftView final : public BaseWindow {
public:
  void SetData(const ChapterData& chapter);

protected:
  void Init() override;

private:
  void OnClickNext();

  ItemData m_data_;
  ChapterData m_chapterData_;
  bool isGiven_ = false;
};

}  // namespace Zorvik::UI
