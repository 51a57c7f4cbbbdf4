/*
 * Finds nodes for template references and fields by name.
 */
#include "engine/scene/Fields.h"

namespace Engine {

Node& ResolveReference(Node& origin, std::string_view path) {
  // Both searches run before each climb, so a name deep under the origin beats a path from its
  // parent.
  for (Node* from = &origin; from; from = from->Parent()) {
    if (Node* found = from->TryFind(path)) return *found;
    if (Node* found = from->TryFindDeep(path)) return *found;
  }
  throw Error("there is no node {}", path);
}

const Field* Fields::Find(std::string_view name) const {
  const auto found = std::ranges::find(list_, name, &Field::name);
  return found == list_.end() ? nullptr : &*found;
}

}  // namespace Engine
