/*
 * Answers for the machine from one shared `state`, which `Reset` replaces whole, clipboard and
 * links included. Its `isOnDesktop` decides whether a call goes on to SDL or ends in that state.
 * The memory in use is measured from the process either way.
 */
#include "engine/platform/Device.h"

#include <fstream>
#include <memory>

#include <SDL.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace Engine::Device {
namespace {

constexpr int kHeadlessMemoryMb = 8192;

struct State {
  bool isOnDesktop = false;
  std::string clipboard;
  std::vector<std::string> links;
};

State state;

// The first two numbers in statm count pages, so the second times the page size gives bytes. If it
// cannot be read, the result is 0.
std::int64_t ResidentBytes() {
  std::int64_t totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace

int SystemMemoryMb() {
  return state.isOnDesktop ? SDL_GetSystemRAM() : kHeadlessMemoryMb;
}

int GraphicsMemoryMb() {
  return SystemMemoryMb() / 2;
}

MemoryUse CurrentMemoryUse() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks that malloc maps singly lie outside the arena, so they count on both sides and cancel
  // out in `Unused`: 6 MB used of a 10 MB arena plus 4 MB mapped gives 10 of 14.
  return {.allocated = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd),
          .reserved = static_cast<std::int64_t>(heap.arena + heap.hblkhd),
          .resident = ResidentBytes()};
}

std::string Clipboard() {
  if (!state.isOnDesktop) return state.clipboard;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
  state.clipboard = text;
  if (state.isOnDesktop && SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy: {}", SDL_GetError());
}

bool OpenLink(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    Log::Warning("\"{}\" is not a web address", url);
    return false;
  }
  if (state.isOnDesktop && SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    return false;
  }
  state.links.push_back(url);
  return true;
}

const std::vector<std::string>& OpenedLinks() {
  return state.links;
}

void Reset(bool onDesktop) {
  state = {.isOnDesktop = onDesktop};
}

}  // namespace Engine::Device
