#include "engine/base/FrameTrace.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace Engine::FrameTrace {
namespace {

using Clock = std::chrono::steady_clock;

/// Work shorter than this is left out of what is written, with what it did inside.
constexpr double kShortest = 0.1;

struct Line {
  std::string text;
  int parent;  // The index of the span this one ran in, or -1.
  Clock::time_point start;
  double milliseconds = 0;
};

double ThresholdFromEnvironment() {
  const char* value = std::getenv("ZORVIK_FRAME_TRACE");
  return value ? std::max(0.0, std::strtod(value, nullptr)) : 0.0;
}

struct Trace {
  double threshold = ThresholdFromEnvironment();
  std::thread::id thread = std::this_thread::get_id();
  int frame = 0;
  Clock::time_point frameStart = Clock::now();
  std::vector<Line> lines;
  int open = -1;  // The innermost span under way.
};

Trace& Current() {
  static Trace trace;
  return trace;
}

double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Spans of the same text in the same place are one line, with their count: a frame may lay out a hundred texts.
struct Merged {
  std::string text;
  int parent;
  int depth;
  double milliseconds = 0;
  int count = 0;
};

std::vector<Merged> Merge(const std::vector<Line>& lines) {
  std::vector<Merged> merged;
  std::vector<int> into(lines.size());
  std::map<std::pair<int, std::string_view>, int> found;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const Line& line = lines[at];
    const int parent = line.parent < 0 ? -1 : into[line.parent];
    auto [place, isNew] = found.try_emplace({parent, line.text}, static_cast<int>(merged.size()));
    if (isNew) merged.push_back({line.text, parent, parent < 0 ? 0 : merged[parent].depth + 1});
    into[at] = place->second;
    merged[place->second].milliseconds += line.milliseconds;
    ++merged[place->second].count;
  }
  return merged;
}

/// Each line under the one it ran in, in the order they began.
void WriteUnder(std::string& out, const std::vector<Merged>& merged, int parent) {
  for (int at = 0; at < static_cast<int>(merged.size()); ++at) {
    const Merged& line = merged[at];
    if (line.parent != parent || line.milliseconds < kShortest) continue;
    fmt::format_to(std::back_inserter(out), "{:{}}{}: {:.1f} ms", "", 2 * (line.depth + 1), line.text,
                   line.milliseconds);
    if (line.count > 1) fmt::format_to(std::back_inserter(out), " ({} times)", line.count);
    out += '\n';
    WriteUnder(out, merged, at);
  }
}

void Write(const Trace& trace, double milliseconds) {
  std::string out = fmt::format("frame {}: {:.1f} ms\n", trace.frame, milliseconds);
  WriteUnder(out, Merge(trace.lines), -1);
  std::fputs(out.c_str(), stderr);
}

}  // namespace

void SetThreshold(double milliseconds) {
  Current().threshold = std::max(0.0, milliseconds);
}

bool IsOn() {
  return Current().threshold > 0;
}

void NextFrame() {
  Trace& trace = Current();
  if (trace.threshold > 0 && trace.frame > 0 && std::this_thread::get_id() == trace.thread) {
    if (const double spent = Since(trace.frameStart); spent > trace.threshold) Write(trace, spent);
  }
  trace.lines.clear();
  trace.open = -1;
  trace.thread = std::this_thread::get_id();
  ++trace.frame;
  trace.frameStart = Clock::now();
}

Span::Span(std::string_view what, std::string_view name) {
  Trace& trace = Current();
  if (trace.threshold <= 0 || std::this_thread::get_id() != trace.thread) return;
  frame_ = trace.frame;
  index_ = static_cast<int>(trace.lines.size());
  std::string text(what);
  if (!name.empty()) text.append(" ").append(name);
  trace.lines.push_back({std::move(text), trace.open, Clock::now()});
  trace.open = index_;
}

Span::~Span() {
  Trace& trace = Current();
  // A span open across `NextFrame` belongs to a frame already written out.
  if (index_ < 0 || frame_ != trace.frame) return;
  Line& line = trace.lines[index_];
  line.milliseconds = Since(line.start);
  trace.open = line.parent;
}

}  // namespace Engine::FrameTrace
