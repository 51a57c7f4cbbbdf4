#pragma once

#include <string>

#include "engine/base/Signal.h"

/// A scene is a template named after it. One is loaded at a time.
namespace Engine::Scenes {

/// At the start of the next frame, replaces every node that is not persistent with the scene's. Of several calls in
/// one frame the last holds. An unknown name is logged and changes nothing.
void Load(std::string name);

bool IsLoading();
const std::string& Current();

/// Carries the scene's name, once its components have woken.
Signal<std::string>& Loaded();

}  // namespace Engine::Scenes
