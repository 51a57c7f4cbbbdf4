#pragma once

#include <any>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik::UI {

ENGINE_ENUM(UIMsgType, HallView_ClickTabItem, LevelPanel_RefreshProp, LevelPanel_HideAdGift, LevelPanel_HideSelf,
            LevelPanel_ShowSelf, LevelPanel_CreateRole, LevelPanel_CloseSetting, LevelPanel_InactiveMagicProp,
            LevelPanel_SetMaskActive, LevelPanel_ShowAddStepAnim, LevelPanel_RoleTalking, LevelPanel_SetRoleOrder,
            LevelPanel_SwitchGM, UIStart_LevelEndHandle, Adjust_UI_Anchors, Show_Magic_Mask, Hide_Magic_Mask,
            Play_Magic_Click_Effect, UIStart_StartLevel, UIAddStep_Refresh, HallView_OpenRecommendBook);

/// The values sent with a window message. Their types are fixed for each `UIMsgType`: durations are `float`, counts
/// and orders `int`, texts `std::string`.
struct UIMsgParams {
  /// Throws when the sender has passed something else.
  template <class T>
  T At(int index) const {
    return std::any_cast<T>(values.at(index));
  }

  std::vector<std::any> values;
};

}  // namespace Zorvik::UI
