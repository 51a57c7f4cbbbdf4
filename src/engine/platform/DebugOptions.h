#pragma once

#include <functional>
#include <string>

#include "engine/base/Object.h"

/// A panel of switches and actions for testers, over everything else. An option is listed while its owner lives.
namespace Engine::DebugOptions {

void AddSwitch(Owner owner, std::string name, std::function<bool()> get, std::function<void(bool)> set);
void AddAction(Owner owner, std::string name, std::function<void()> action);

/// The panel is the node "DebugOptions"; each row is named after its option, and "closeBtn" hides it.
void Show();
void Hide();
bool IsShown();

}  // namespace Engine::DebugOptions
