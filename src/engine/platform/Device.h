#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The machine around the game. With no window, the memory sizes are fixed and the clipboard and the browser are the
/// engine's own, so that such a run is the same everywhere and disturbs nobody.
namespace Engine::Device {

int SystemMemoryMb();
/// OpenGL ES does not tell it, so this is the half of the system's memory that a GPU may share.
int GraphicsMemoryMb();

/// In bytes.
struct MemoryUse {
  std::int64_t allocated = 0;
  /// What the allocator holds, in use or not.
  std::int64_t reserved = 0;
  std::int64_t resident = 0;

  std::int64_t Unused() const { return reserved - allocated; }
};
MemoryUse CurrentMemoryUse();

std::string Clipboard();
void SetClipboard(const std::string& text);

/// Opens an http or https address in the browser; anything else is logged and refused.
bool OpenLink(const std::string& url);
/// What `OpenLink` has accepted in this run.
const std::vector<std::string>& OpenedLinks();

/// Starts a run, on the desktop or apart from it.
void Reset(bool onDesktop);

}  // namespace Engine::Device
