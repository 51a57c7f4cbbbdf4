#pragma once

#include <glm/vec2.hpp>

struct SDL_Window;

/// The one OpenGL context: the window's, or else a hidden one that lasts until the program ends.
namespace Engine::Gl::Context {

void RequestAttributes();
void Attach(SDL_Window* window);
void Detach();

/// Makes the hidden context when there is none. Throws when that fails.
void Require();
/// Changes with the context. GPU objects of an earlier generation went with theirs.
int Generation();

bool HasWindow();
glm::ivec2 WindowPixels();
void SetVSync(bool on);
void Present();

}  // namespace Engine::Gl::Context
