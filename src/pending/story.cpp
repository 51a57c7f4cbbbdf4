// Definitions that the rest of the game links against until this feature lands. Each is replaced by
// the real one in the feature's own folder, and this file goes when it is empty.

#include "story/model/BookNode.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Zorvik::StoryModel {

OptionType BookNode::GetOptionType() const {
  return {};
}

void StoryBook::Play(int chapter, int paragraph, int nodeNumber) {}

std::optional<StoryCursor> StoryManager::BookCursor(int bookId) const {
  return {};
}

std::vector<int> StoryManager::BookIds() const {
  return {};
}

int StoryManager::CurrentBookId() const {
  return {};
}

void StoryManager::Dispose() {}

void StoryManager::Init() {}

void StoryManager::PlayBook(int bookId, int chapter, int paragraph, int nodeNumber) {}

void StoryManager::SaveServerData() {}

void StoryManager::StartLoadBook(int bookId) {}

bool StoryManager::HasChapter(int bookId, int chapter) const {
  return {};
}

void StoryManager::SaveBookFiles() {}

void StoryManager::SetBookCursor(int bookId, int chapter, int paragraph, int nodeNumber) {}

StoryBook* StoryManager::FindBook(int bookId) {
  return nullptr;
}

}  // namespace Zorvik::StoryModel
