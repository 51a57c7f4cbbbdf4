#pragma once

#include <memory>

#include "level/LevelRole.h"

namespace Zorvik {

class RoleObject;

/// A character's model as the level's reactions play it; it falls silent once its window lets the model go.
class RoleModel final : public LevelRole {
public:
  explicit RoleModel(std::weak_ptr<RoleObject> role) : role_(std::move(role)) {}

  bool HasModel() const override;
  void Play(std::string_view animation, bool isLoop, std::function<void()> onCompleted) override;

private:
  std::weak_ptr<RoleObject> role_;
};

}  // namespace Zorvik
