#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// What a frame spent its time on, for finding the cause of a slow frame. Off unless `ZORVIK_FRAME_TRACE` holds a
/// number of milliseconds, or `SetThreshold` is given one: then each frame that takes longer is written to standard
/// error with the timed pieces of work it did, one a line, inner ones indented under the outer, and those under
/// 0.1 ms left out.
/// Only the main thread's work is timed; spans begun on other threads are ignored.
namespace FrameTrace {

/// Frames longer than this are written out; 0 turns the trace off.
void SetThreshold(double milliseconds);
bool IsOn();

/// Ends the frame under way, writing it out if it was slow, and starts the next.
void NextFrame();

/// Times the work from here to the end of the block as a line of the frame's trace: "what name: 12.3 ms".
class Span {
public:
  explicit Span(std::string_view what, std::string_view name = {});
  Span(const Span&) = delete;
  Span& operator=(const Span&) = delete;
  ~Span();

private:
  int frame_ = 0;
  int index_ = -1;
};

}  // namespace FrameTrace
}  // namespace Engine
