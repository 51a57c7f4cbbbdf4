#pragma once

#include <string_view>
#include <vector>

#include "characters/RoleItem.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "drive/Roads.h"
#include "engine/scene/Node.h"
#include "support/game/GameTest.h"

namespace Zorvik {

inline constexpr int kMira = 1, kTomas = 11, kOdile = 12, kPia = 15;

/// The game at rest in the hall, with the registry filled.
class CastTest : public Drive::GameTest {
protected:
  void SetUp() override {
    Drive::FinishLoading(Game());
    // The hall is not in the game yet; what it lacks is no concern of the cast.
    Game().AcceptMissing();
    Roles().Init();
  }
  static RoleManager& Roles() { return RoleManager::Instance(); }
  static RoleObject& Role(int roleId) { return *Roles().GetRoleObject(roleId); }
  /// The sprite that a slot of the model shows now; empty for none.
  static std::string Shown(const RoleItem& model, std::string_view slot);
  /// The look as the save record holds it for the role.
  static Look SavedLook(int roleId);
  /// A screenshot for a person to look at, kept in the folder ZORVIK_CAST_SHEETS names, else in the data folder.
  void Shot(std::string_view name);
};

/// A stage in front of everything: its camera alone draws the "Model" layer, over the whole screen.
class CastStage {
public:
  CastStage();
  ~CastStage();
  /// Stands the model at a place on the stage, in design pixels from the centre, at a scale.
  void Place(RoleItem& model, Vec2 position, float scale);

private:
  Ref<Node> stage_;
};

}  // namespace Zorvik
