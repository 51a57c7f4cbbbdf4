#pragma once

#include <memory>

#include "core/Prelude.h"
#include "engine/base/Ref.h"
#include "level/LevelRole.h"

namespace Engine {
class RawImage;
}

namespace Zorvik {

class RoleObject;

/// The heroine as a level shows her: in the look the level sets, drawn into `rawImage`. Null without a character.
std::shared_ptr<RoleObject> CreateLevelRoleModel(const Ref<RawImage>& rawImage, int level);

/// Lets the level manager play a window's model; it falls silent once the window has let the model go.
class LevelRoleModel final : public LevelRole {
public:
  explicit LevelRoleModel(std::weak_ptr<RoleObject> role) : role_(std::move(role)) {}

  bool HasModel() const override;
  void Play(std::string_view animation, bool isLoop, std::function<void()> onCompleted) override;

private:
  std::weak_ptr<RoleObject> role_;
};

}  // namespace Zorvik
