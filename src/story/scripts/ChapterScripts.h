#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace Zorvik::StoryModel {

/// One chapter script of a book, as the resources hold it.
struct ChapterScript {
  std::string path;
  int chapter = 0;
  std::string text;
};

/// "Json/BookTxt/" or "Json/BookRes/" and the book id.
std::string ChapterScriptFolder(int bookId, bool isTextForm);
/// The name with every "chapter_" removed, as a decimal number; nothing when it is not one.
std::optional<int> ChapterNumberOf(std::string_view assetName);
/// Every script of the folder. A resource whose name gives no chapter number is logged and left out.
std::vector<ChapterScript> ReadChapterScripts(std::string_view folder);

}  // namespace Zorvik::StoryModel
