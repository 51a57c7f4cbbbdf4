/*
 * Keeps what must end with a level and ends it in order: the dispose steps, `Level()`, each
 * `LevelObject`, and last the kept memory, which is freed when the frame ends.
 */
#include "match3/board/Managers.h"

#include <optional>
#include <utility>
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/scene/World.h"

namespace Zorvik::Match3Core {

class LevelLifetime final : public Singleton<LevelLifetime> {
public:
  void EndObjects() {
    // The list is emptied first, so an object made while others end cannot disturb the loop.
    for (const Ref<LevelObject>& object : std::exchange(objects, {})) {
      if (object) object->End();
    }
    for (auto& memory : std::exchange(kept, {})) World::FreeAtEndOfFrame(std::move(memory));
  }

  std::optional<Scope> play;
  Signal<> disposeAction;
  std::vector<Ref<LevelObject>> objects;
  std::vector<std::shared_ptr<void>> kept;
};

LevelObject::LevelObject() {
  LevelLifetime::Instance().objects.emplace_back(this);
}

Owner Managers::Level() {
  if (const auto& play = LevelLifetime::Instance().play) return *play;
  // This scope ends on return, so its owner is dead from the start.
  const Scope alreadyOver;
  return Owner(alreadyOver);
}

Signal<>& Managers::DisposeAction() {
  return LevelLifetime::Instance().disposeAction;
}

void Managers::KeepUntilCleared(std::shared_ptr<void> object) {
  LevelLifetime::Instance().kept.push_back(std::move(object));
}

void Managers::Begin() {
  // Must come first: after `emplace` it would end the new level.
  Clear();
  LevelLifetime::Instance().play.emplace();
}

void Managers::Dispose() {
  // The steps run while `Level()` is still alive.
  DisposeAction().Emit();
  LevelLifetime::Instance().play.reset();
}

void Managers::Clear() {
  Dispose();
  DisposeAction().Clear();
  LevelLifetime::Instance().EndObjects();
}

}  // namespace Zorvik::Match3Core
