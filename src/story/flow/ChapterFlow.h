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
void ShowErrorView(std::string_view message);

}  // namespace Zorvik::StoryFlow
