/*
 * Holds a requested scene name until the scene load stage of World::Step, then swaps the node
 * trees. Load only records the name; FinishLoading does the work and emits Loaded at the end.
 */
#include "engine/scene/Scenes.h"

#include <optional>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Engine::Scenes {
namespace {

std::string current;
std::optional<std::string> requested;

void FinishLoading() {
  if (!requested) return;
  // Cleared before the work, so that a Load made during the swap stays for the next frame.
  const std::string name = *std::exchange(requested, std::nullopt);
  const auto scene = Assets::Get<Template>(name);
  if (!scene) return Log::Error("there is no scene {}", name);

  // Built before the old nodes go, so that a template that throws leaves the present scene
  // standing.
  std::unique_ptr<Node> tree = scene->Build();
  for (const Ref<Node>& node : World::Root().Children()) {
    if (!node->IsPersistent()) node->Destroy();
  }
  // Set before Adopt, so that waking components see the new name.
  current = name;
  Node::Adopt(std::move(tree));
  Loaded().Emit(name);
}

void Reset() {
  current.clear();
  requested.reset();
  Loaded().Clear();
}

const World::Hook kLoadHook(Stage::SceneLoad, &FinishLoading);
const World::Hook kResetHook(Stage::ShutDown, &Reset);

}  // namespace

void Load(std::string name) {
  requested = std::move(name);
}

bool IsLoading() {
  return requested.has_value();
}

const std::string& Current() {
  return current;
}

Signal<std::string>& Loaded() {
  static Signal<std::string> loaded;
  return loaded;
}

}  // namespace Engine::Scenes
