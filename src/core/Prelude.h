#pragma once

// Every header of the game includes this one, directly or not. Inside `Zorvik`, the engine's names and those of the
// game's own sub-namespaces need no prefix.

namespace Engine {}

namespace Zorvik {

using namespace Engine;

inline namespace Collections {}
inline namespace Effect {}
inline namespace Match3Core {}
inline namespace Resource {}
inline namespace StoryModel {}
inline namespace UI {}

}  // namespace Zorvik
