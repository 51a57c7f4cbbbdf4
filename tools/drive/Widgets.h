#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace Drive {

class Driver;

/// The last active node of that name, with or without "(Clone)"; null when there is none.
Engine::Node* TryFindWindow(std::string_view name);

/// Each name of the path is searched for anywhere under the one before. Only active nodes count, and "item[2]" is the
/// third of that name. Null when there is none.
Engine::Node* TryFindWidget(Engine::Node& window, std::string_view path);

/// The first active text on or under the node.
std::optional<std::string> ShownText(Engine::Node& node);

/// A point at which a touch would reach the node; none when it is covered or off the screen.
std::optional<Engine::Vec2> TouchablePoint(Engine::Node& node);

/// Taps it through hit testing, giving it a moment to come into reach. Fails when it stays hidden or covered.
void TapNode(Driver& driver, const Engine::Ref<Engine::Node>& node);
void TapWidget(Driver& driver, std::string_view window, std::string_view path);

}  // namespace Drive
