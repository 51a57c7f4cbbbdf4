#pragma once

#include <string>

#include "core/Prelude.h"

namespace Zorvik::StoryModel {
class BookNode;
class StoryBook;
}  // namespace Zorvik::StoryModel

namespace Zorvik::UI {

/// Where the current book is being read.
struct ReadingPlace {
  int bookId = 0;
  int chapter = 0;
  int paragraph = 0;
  int nodeNumber = 0;
};

/// The book that the reader shows; null before any has been opened.
StoryModel::StoryBook* CurrentBook();
/// The cursor of the current book; zeros without one.
ReadingPlace CurrentPlace();

/// Whether this choice of the node under the cursor was taken before, in any run.
bool IsOptionChosen(int optionIndex);
/// Records the choice and saves the books.
void MarkOptionChosen(int optionIndex);
/// Whether a choice of the node under the cursor was taken in an earlier run of the game.
bool IsNodeAnsweredBeforeRun();
/// The share of the current chapter's paragraphs that have been begun: at least one.
float ChapterProgress();
/// The window that holds the story's screen instead of the reader, or empty.
std::string HeldViewName();
/// Shows that window again, as the book would at its next node.
void ReopenHeldView();

}  // namespace Zorvik::UI
