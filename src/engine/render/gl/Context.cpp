/*
 * Keeps one OpenGL ES 3.0 context in a single record: that of a window given to `Attach`, or of a
 * hidden one that `Require` makes on demand. `Create` and `Detach` both raise the generation, by
 * which holders of GPU objects can tell that theirs are gone. SDL reads the attributes when it
 * makes a window, so `RequestAttributes` has to run before the window for `Attach` exists;
 * `Require` sees to that itself.
 */
#include "engine/render/gl/Context.h"

#include <cstdlib>

#include <SDL.h>

#include "engine/base/Error.h"

namespace Engine::Gl::Context {
namespace {

struct State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool isHidden = false;
  bool vSync = false;
  int generation = 0;
} state;

[[noreturn]] void Fail() {
  throw Error("OpenGL ES 3.0 is not available: {}", SDL_GetError());
}

void Create(SDL_Window* window, bool isHidden) {
  // A null window, as from a failed `SDL_CreateWindow`, ends in `Fail` too, with SDL's reason in
  // the message.
  const SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) Fail();
  state = {window, context, isHidden, state.vSync, state.generation + 1};
  // The driver shuts down before older globals do, so the textures that they hold must not call it.
  [[maybe_unused]] static const int registered = std::atexit([] { ++state.generation; });
}

void StartVideoOffScreen() {
  // Nobody reads events here, so an interrupt must go on ending the program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // The override is for this start alone; a later one chooses its driver as usual.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) Fail();
}

// Without the first test, having no context at all would pass, as null equals null.
bool IsCurrent() {
  return state.context && SDL_GL_GetCurrentContext() == state.context;
}

}  // namespace

void RequestAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

void Attach(SDL_Window* window) {
  Detach();
  Create(window, false);
  SetVSync(state.vSync);
}

// An attached window stays its owner's to destroy. The wish for vSync outlives the context, so
// that `Attach` can apply it to the next.
void Detach() {
  if (IsCurrent()) {
    SDL_GL_DeleteContext(state.context);
    if (state.isHidden) SDL_DestroyWindow(state.window);
  }
  state = {.vSync = state.vSync, .generation = state.generation + 1};
}

void Require() {
  if (IsCurrent()) return;
  StartVideoOffScreen();
  RequestAttributes();
  Create(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), true);
}

int Generation() {
  return state.generation;
}

bool HasWindow() {
  return state.window && !state.isHidden;
}

glm::ivec2 WindowPixels() {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(state.window, &size.x, &size.y);
  return size;
}

void SetVSync(bool on) {
  state.vSync = on;
  if (HasWindow()) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Present() {
  SDL_GL_SwapWindow(state.window);
}

}  // namespace Engine::Gl::Context
