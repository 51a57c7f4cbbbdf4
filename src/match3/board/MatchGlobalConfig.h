#pragma once

#include <memory>
#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Curve.h"

namespace Engine {
class AssetSource;
}

namespace Zorvik::Match3Core {

/// The delays, speeds and curves that give the board its rhythm. Times are seconds, lengths world units.
/// content/data/MatchGlobalConfig.xml overrides these defaults and supplies every curve.
struct MatchGlobalConfig {
  static constexpr std::string_view kAssetKind = "MatchGlobalConfig";
  static std::shared_ptr<MatchGlobalConfig> Load(const AssetSource& source);

  // Falling. The acceleration is evaluated at the fall's frame count; the join distances are in cells.
  float FallDownStartSpeed = 10;
  float FallDownMaxSpeed = 25;
  Curve FalldownAccelerationCurve;
  float FallDownCompleteMatchDelayTime = 0.2f;
  float FallDownCellJoinMatchDistance = 0.2f;
  float FallDownCellJoinBeTriggeredDistance = 0.4f;

  // Swaps, matches and the merge into a special piece.
  float EliminateTime = 0.2f;
  float NormalCellDieTime = 0.4f;
  float NormalCellByPropDieTime = 0.4f;
  float SwapTime = 0.3f;
  float ComboDuration = 0.2f;
  Curve comboEaseCurve;
  Curve comboFadeEaseCurve;
  float ComboCompleteDelay = 0.5f;
  Curve propCreateEaseCurve;

  // Bombs. `ToolBoomOneGridTime` is the delay for each cell of distance from a blast's centre.
  float ToolBoomOneGridTime = 5;
  float BombStartBoomEffectDelay = 0.3f;
  float BombTriggerCellsDelay = 0.6f;
  float BombStartWaveEffectDelay = 0.3f;
  float DoubleBombStartBoomEffectDelay = 0.3f;
  float DoubleBombTriggerCellsDelay = 0.8f;
  float BombDoubleStartWaveEffectDelay = 0.2f;

  // Lines and the brush.
  float LineStartBoomEffectAndTriggerDelay = 0.1f;
  float LineStartBoomEffectThenTriggerDelay = 0.2f;
  float LineTriggerPerCellInterval = 0.05f;
  float EffectLineFlyTime = 0.6f;
  float LineDestorySelfDelay = 1.1f;
  float MagicBrushMoveTime = 0.05f;

  // Butterflies.
  float ButterflyStartBoomEffectDelay = 0;
  float ButterflyStartBoomShakeDelay = 1;
  float ButterflyTriggerCellsDelay = 0.5f;
  float ButterflyTakeOffTimeDelay = 0.7f;
  float ButterflyFlySpeed = 13;
  float butterflyMaxFlyHeight = 0.4f;
  float butterflyMaxFlyOffsetY = 1.8f;
  float butterflyMinShadowSize = 0.7f;
  float butterflyMaxShadowAlpha = 0.4f;
  float butterflyMinShadowAlpha = 0.1f;

  // Colour bombs.
  float SameStartRayDelay = 0.3f;
  float SameCompleteDelay = 2.5f;
  float SameEffectDelay = 0.15f;
  float SamePerRayMaxDuration = 0.1f;
  float SamePerRayInScreenDuration = 1.2f;
  float SameEndFallDelay = 0.9f;
  float DoubleSameStartPostScreenEffectDelay = 1.55f;
  float DoubleSameStartBoomEffectDelay = 0.9f;
  float DoubleSameStartClearAllCellDelay = 1.7f;

  // Grids shaken by a blast. The ratio curve is evaluated at the distance in cells.
  Curve ExplosionMoveCurve;
  Curve ExplosionMoveRatioCurve;
  float ExplosionSpeed = 0.8f;
  float ExplosionMaxAmplitudeRatio = 0.8f;
  float ExplosionBeforMaxAmplitudeSpeed = 4;
  float SingleButterflyExplosionGridOffetMagnification = 0.2f;
  float SingleButterflyExplosionCornerGridOffetMagnification = 0.2f;
  float fullBombWaveSpreadInterval = 0.06f;
  float pieBombWaveSpreadInterval = 0.02f;

  // Hints, the reshuffle and obstacles.
  float waterBorderFadeTime = 3;
  float ShowHintDelayTime = 2;
  float HintAnimInterval = 2;
  float AnimationShuffleTime = 1;
  float ConveryMoveTime = 0.4f;
  float factoryCreateCellMoveDuration = 0.5f;
  float factoryCreateCellDelayUnlockTime = 0.1f;
  Curve shakeRotateClickObstacle;

  // Goals and the level's display.
  float goalsFlyTime = 0.8f;
  Curve goalFlyAnimCurve;
  Curve targetCollectScaleCurve;
  float levelPanelShowOrHideTime = 0.5f;
  float addStepAnimDuration = 0.5f;
  float addStepScaleAnimDuration = 0.25f;
  float stepWaringAnimTime = 0.25f;
  float eliminatePropFlyDuration = 1.5f;
  Ease eliminatePropFlyEase = Ease::InOutQuad;

  // Camera shakes. The curve is evaluated at the time since the turning point.
  Curve shakeAttenuationCurve;
  float amplitudeLineShake = 0.08f;
  float speedLineShake = 1.5f;
  float maxRecoverTimeLineShake = 0.25f;
  float amplitudeLineLineShake = 0.1f;
  float speedLineLineShake = 1.5f;
  float maxRecoverTimeLineLineShake = 0.5f;
  float amplitudeBombShake = 0.05f;
  float speedBombShake = 1;
  float maxRecoverTimeBombShake = 0.4f;
  float amplitudeBombBombShake = 0.1f;
  float speedBombBombShake = 1.75f;
  float maxRecoverTimeBombBombShake = 0.6f;
  float amplitudeLineBombShake = 0.08f;
  float speedLineBombShake = 1.8f;
  float maxRecoverTimeLineBombShake = 0.08f;
  float amplitudeSameSameShake = 0.5f;
  float speedSameSameShake = 1.2f;
  float maxRecoverTimeSameSameShake = 4;
  float bgCameraShakeRatio = 0.4f;

  // Waves that distort the screen.
  Curve bombWaveCurve;
  float bombWaveSpeed = 0;
  float bombWaveRadius = 0;
  float bombWaveDuration = 0;
  float bombWaveStrengthRatio = 0;
  Curve bombBombWaveCurve;
  float bombBombWaveSpeed = 0;
  float bombBombWaveRadius = 0;
  float bombBombWaveDuration = 0;
  float bombBombWaveStrengthRatio = 0;
  Curve sameSameWaveCurve;
  float sameSameWaveSpeed = 0;
  float sameSameWaveRadius = 0;
  float sameSameWaveDuration = 0;
  float sameSameWaveStrengthRatio = 0;
  float butterflyBombWaveSpeed = 0;
  float butterflyBombWaveRadius = 0;
  float butterflyBombWaveDuration = 0;
  float butterflyBombWaveStrengthRatio = 0;
  float butterflyDoubleBombWaveSpeed = 0;
  float butterflyDoubleBombWaveRadius = 0;
  float butterflyDoubleBombWaveDuration = 0;
  float butterflyDoubleBombWaveStrengthRatio = 0;
  float butterflyArriveTargetWaveSpeed = 0;
  float butterflyArriveTargetWaveRadius = 0;
  float butterflyArriveTargetWaveDuration = 0;
  float butterflyArriveTargetWaveStrengthRatio = 0;

  // Accepted in the asset, though nothing reads them at present.
  float CellFallDownInterval = 0.02f;
  float SwapedDelay = 0.1f;
  Ease comboEaseType = Ease::InSine;
  float SameTargetLimit = 55;
  float DoubleSameStartDarkScreenEffectDelay = 0.2f;
  float gridDissolveTime = 1;
  float goalsFlyStartDelay = 0.74f;
  float stepToFlyTime = 0.8f;
  float coinToFlyTime = 0.8f;
  float goalsJuiceSpineFlyStartDelay = 1.5f;
  float goalsSpineFlyTime = 0.8f;
  float triggerBombDelay = 0.3f;
  float searchBombDelay = 0.5f;
  float bombAddGoalTimeDelay = 0;
  float comboAddGoalTimeDealy = 0.1f;
  float CommonElimateAddGoalTimeDealy = 0.1f;
  float KiteElimateAddGoalTimeDealy = 0.1f;
  float FireworkElimateAddGoalTimeDealy = 0.25f;
  float KiteTagetAddGoalTimeDealy = 0.1f;
  float bombIdleTime = 0.5f;
  float gridHighlightDelay = 0.1f;
  float firstGridHighlightDelay = 0.2f;
  float gridHighlightTime = 0.5f;
  float gridHighlightStayTime = 0.2f;
  float boardGridFadeTime = 1;
  float powerEffectDelay = 0.1f;
  float fadeAfterClickDelay = 1.5f;
  float coinDelay = 0.5f;
  float powerDelay = 1;
  float victoryOverDelay = 3.5f;
};

/// The game's asset.
const MatchGlobalConfig& Tuning();

}  // namespace Zorvik::Match3Core
