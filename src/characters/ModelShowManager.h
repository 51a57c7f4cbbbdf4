#pragma once

#include <functional>

#include "characters/RoleManager.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

/// The model viewer's companion: the looks that "role_mod" lists for each role, and the debug gestures that bring the
/// viewer's hidden controls back and switch test mode.
class ModelShowManager final : public Singleton<ModelShowManager> {
public:
  /// Seconds within which a second press counts as a double press.
  static constexpr float kDoublePressSeconds = 0.2f;

  /// Built afresh from the table on every call.
  OrderedMap<int, LookUse> GetRoleUseAppreaceData() const;
  /// The longest of the role's three lists.
  int GetUseNum(int roleId) const;
  /// The models come from the registry on demand, so there is nothing to wait for.
  void PrepareRoleModel(const std::function<void()>& onComplete);
  /// A double press of the primary pointer, in debug mode, brings back the viewer's hidden controls.
  void UpdateBottomUI();
  /// A double press with a second finger, in debug mode, switches test mode.
  void UpdateGameMode();
  /// Forgets the story's progress and reads every save file again.
  void ResetData();
  void Init() {}

  double lastClickTime = 0;
  double lastClickTime2 = 0;
};

}  // namespace Zorvik
