#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace Zorvik {

/// A manager that needs a node. It is found in the scene or made on first use, and survives scene changes.
template <class T>
class SingletonComponent : public Component {
public:
  static T& Instance() {
    if (!instance_) instance_ = FindActive();
    if (!instance_) instance_ = Node::Create("SingletonComponent")->Add<T>();
    return *instance_;
  }

  static bool Exists() { return static_cast<bool>(instance_); }

protected:
  /// A second copy removes itself. An override calls this first.
  void Awake() override {
    GetNode().MakePersistent();
    if (!instance_) instance_ = static_cast<T*>(this);
    if (instance_.Get() != this) GetNode().Destroy();
  }

private:
  static Ref<T> FindActive() {
    for (const Ref<T>& candidate : World::Root().GetAllInChildren<T>()) {
      if (candidate->GetNode().IsActiveInHierarchy()) return candidate;
    }
    return {};
  }

  static inline Ref<T> instance_;
};

}  // namespace Zorvik
