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
/// Reopens a chapter-flow window by its saved name; false for any other name.
bool IsChapterFlowView(std::string_view windowName);
void ShowErrorView(std::string_view message);

}  // namespace Zorvik::StoryFlow
