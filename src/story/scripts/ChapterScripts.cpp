/*
 * Reads a book's chapter scripts out of a resource folder: each listed path gives its chapter
 * number through its last part, and its text is checked for UTF-8 before it is kept. A bad name or
 * an unreadable resource is logged and skipped, so the rest still load. The result follows the
 * order of the listing, not the chapter numbers, and can be empty.
 */
#include "story/scripts/ChapterScripts.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

namespace Zorvik::StoryModel {
namespace {

constexpr std::string_view kChapterPrefix = "chapter_";

// The view points into the caller's path, which must outlive it.
std::string_view LastPart(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string ChapterScriptFolder(int bookId, bool isTextForm) {
  return fmt::format("{}{}", isTextForm ? "Json/BookTxt/" : "Json/BookRes/", bookId);
}

std::optional<int> ChapterNumberOf(std::string_view assetName) {
  const std::string number = ReplaceAll(assetName, kChapterPrefix, "");
  // "chapter_12" and a bare "12" both give 12, while "chapter_-3" is turned down here before the
  // parser sees its sign.
  if (number.empty() || number.starts_with('-') || number.starts_with('+')) return std::nullopt;
  return ParseNumber<int>(number);
}

std::vector<ChapterScript> ReadChapterScripts(std::string_view folder) {
  std::vector<ChapterScript> scripts;
  for (const std::string& path : Resources::List(folder)) {
    const auto chapter = ChapterNumberOf(LastPart(path));
    if (!chapter) {
      Log::Error("{} is no chapter script: its name needs a chapter number", path);
      continue;
    }
    auto text = Resources::ReadText(path);
    if (!text) {
      Log::Error("{} cannot be read", path);
      continue;
    }
    // Bytes that are no UTF-8 would reach the reader's text; each becomes the replacement character.
    if (!Utf8::IsValid(*text)) {
      Log::Warning("{} holds bytes that are no UTF-8; each is replaced", path);
      *text = Utf8::Encode(Utf8::Decode(*text));
    }
    scripts.push_back({path, *chapter, std::move(*text)});
  }
  return scripts;
}

}  // namespace Zorvik::StoryModel
