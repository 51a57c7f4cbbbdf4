#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace Zorvik {
struct ChapterData;
}

// The windows that stand between chapters, as the story model opens them.
namespace Zorvik::StoryFlow {

/// Offers the chapter of that row.
void ShowNextChapterView(const ChapterData& row);
void ShowRestartChapterView();
/// The reward of a finished chapter, before the next one is offered.
void ShowBookChapterEndView(int bookId, int chapter, int nextChapter);
void ShowErrorView(std::string_view message);

}  // namespace Zorvik::StoryFlow
