#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

/// Finds where touches would reach nodes, asking the hit test about each point once and about a node's points in one
/// search. The scene must stand still while it is in use: no frame may run.
class TouchProbe {
public:
  /// A point at which a touch would reach the node; none when it is covered or off the screen.
  std::optional<Engine::Vec2> TouchablePoint(Engine::Node& node);

private:
  /// What a touch at a point meets: the graphic on top, and the node that a press there reaches.
  struct Hit {
    const Engine::Node* touched = nullptr;
    const Engine::Node* target = nullptr;
  };
  using Key = std::pair<float, float>;

  /// The points to try on the node's parts, in order, leaving out those that no graphic of `scope` takes.
  std::vector<Engine::Vec2> Candidates(Engine::Node& node, const Engine::Node& scope);
  void Ask(const std::vector<Engine::Vec2>& points);
  static bool Reaches(const Hit& hit, const Engine::Node& node, const Engine::Node& scope);

  std::map<Key, Hit> hits_;
  bool isUpdated_ = false;
};

/// A point at which a touch would reach the node; none when it is covered or off the screen.
std::optional<Engine::Vec2> TouchablePoint(Engine::Node& node);

/// Taps it through hit testing, giving it a moment to come into reach. Fails when it stays hidden or covered.
void TapNode(Driver& driver, const Engine::Ref<Engine::Node>& node);
void TapWidget(Driver& driver, std::string_view window, std::string_view path);

}  // namespace Drive
