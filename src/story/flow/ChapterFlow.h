#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "core/timer/Timer.h"
#include "engine/scene/Node.h"

namespace Engine {
class Animator;
}

namespace Zorvik {
struct ChapterData;
}

namespace Zorvik::UI {
class BaseWindow;
}  // namespace Zorvik::UI

// The windows that stand between chapters, as the story model opens them.
namespace Zorvik::StoryFlow {

/// Offers the chapter of that row.
void ShowNextChapterView(const ChapterData& row);
void ShowRestartChapterView();
/// The reward of a finished chapter, before the next one is offered.
void ShowBookChapterEndView(int bookId, int chapter, int nextChapter);
void ShowErrorView(std::string_view message);

/// Slides a chapter window's controls away, so that its picture shows, and brings them back a few seconds later; a
/// second call starts the wait again. `timer` is the window's own, so the wait ends with it.
void ShowPictureAWhile(UI::BaseWindow& window, const Ref<Engine::Animator>& controls, const Ref<Node>& pauseBtn,
                       Timer& timer);

}  // namespace Zorvik::StoryFlow
