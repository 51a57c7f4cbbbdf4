#pragma once

#include <optional>

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "match3/board/GridPosition.h"
#include "match3/board/LevelObject.h"
#include "match3/board/ShakeItem.h"

namespace Engine {
class Camera;
}

namespace Zorvik::Match3Core {

ENGINE_ENUM(CameraShakeReason, None, Line_Row, Line_Col, Line_Line, Bomb, Bomb_Bomb, Line_Bomb, Same_Same, Pie_Bomb);
ENGINE_ENUM(ShakeDir, None, T_2_B, B_2_T, L_2_R, R_2_L, LB_2_RT, RT_2_LB, LT_2_RB, RB_2_LT);

/// Jolts the level's cameras when something strong goes off.
class CameraManager final : public LevelObject {
public:
  static constexpr Vec3 MainCameraStartPos{0, 0, -10};
  static constexpr Vec3 BgCameraStartPos{0, 0, 0};

  CameraManager();

  /// A shake that comes too soon after the last one is dropped.
  void AddShake(CameraShakeReason shakeReason, GridPosition centerPos);
  /// False when nothing started.
  bool AddShake(CameraShakeReason shakeReason, ShakeDir shakeDir);
  bool CanShake() const { return canShake_; }

  static ShakeDir GetShakeDir(GridPosition pos);
  /// In degrees, clockwise from up.
  static float GetAngle(ShakeDir shakeDir);

  static Ref<Camera> MainCamera();
  /// Draws the backdrop, behind the main camera's picture.
  static Ref<Camera> BgCamera();

  void Update();
  void Dispose();

  /// The shortest time between two shakes.
  float MinShakeIntervalTime = 0.2f;

private:
  bool canShake_ = true;
  bool isEnabled_ = true;
  std::optional<ShakeItem> mainShake_;
  std::optional<ShakeItem> bgShake_;
};

}  // namespace Zorvik::Match3Core
