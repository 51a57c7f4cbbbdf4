/*
 * Fills the tuning values from an XML asset and gives the game access to them. Three tables, one
 * for each value type, tie the name of a field to a pointer to that field; `Read` looks a name up
 * in one table and writes the value through the pointer. `Load` does this for each element and
 * then checks that no curve is missing. Code elsewhere reads the values through `Tuning`, which
 * gets them from the game driver. A new value needs its field and an entry in the table of its
 * type.
 */
#include "match3/board/MatchGlobalConfig.h"

#include <span>

#include "core/app/GameDriver.h"
#include "engine/assets/AssetSource.h"

namespace Zorvik::Match3Core {
namespace {

// Links a name in the asset to the field it fills. `T` must be the field's exact type, so an entry
// in the wrong table does not compile.
template <class T>
struct Setting {
  // Points at a string literal, which lives as long as the program.
  std::string_view name;
  // A pointer to a member, not to a value: it needs a config object before it can be read or
  // written.
  T MatchGlobalConfig::*field;
};

// clang-format off
#define SETTING(name) {#name, &MatchGlobalConfig::name}
// `SETTING` makes the name from the field's own spelling, so the asset must spell it the same way,
// and renaming a field also changes the name that the asset must use. A number that the asset
// leaves out keeps the value it has in a new `MatchGlobalConfig`.
constexpr Setting<float> kNumbers[] = {
    SETTING(FallDownStartSpeed), SETTING(FallDownMaxSpeed), SETTING(CellFallDownInterval), SETTING(EliminateTime),
    SETTING(NormalCellDieTime), SETTING(NormalCellByPropDieTime), SETTING(FallDownCompleteMatchDelayTime),
    SETTING(FallDownCellJoinMatchDistance), SETTING(SwapTime), SETTING(SwapedDelay), SETTING(ComboDuration),
    SETTING(ComboCompleteDelay), SETTING(ToolBoomOneGridTime), SETTING(BombStartBoomEffectDelay),
    SETTING(BombTriggerCellsDelay), SETTING(BombStartWaveEffectDelay), SETTING(DoubleBombStartBoomEffectDelay),
    SETTING(DoubleBombTriggerCellsDelay), SETTING(BombDoubleStartWaveEffectDelay),
    SETTING(LineStartBoomEffectAndTriggerDelay), SETTING(LineTriggerPerCellInterval), SETTING(EffectLineFlyTime),
    SETTING(LineDestorySelfDelay), SETTING(ButterflyStartBoomEffectDelay), SETTING(ButterflyStartBoomShakeDelay),
    SETTING(ButterflyTriggerCellsDelay), SETTING(ButterflyTakeOffTimeDelay), SETTING(ButterflyFlySpeed),
    SETTING(SameStartRayDelay), SETTING(SameCompleteDelay), SETTING(SameEffectDelay), SETTING(SamePerRayMaxDuration),
    SETTING(SamePerRayInScreenDuration), SETTING(SameEndFallDelay), SETTING(SameTargetLimit),
    SETTING(DoubleSameStartDarkScreenEffectDelay), SETTING(DoubleSameStartPostScreenEffectDelay),
    SETTING(DoubleSameStartBoomEffectDelay), SETTING(DoubleSameStartClearAllCellDelay), SETTING(MagicBrushMoveTime),
    SETTING(ExplosionSpeed), SETTING(ExplosionMaxAmplitudeRatio), SETTING(ExplosionBeforMaxAmplitudeSpeed),
    SETTING(SingleButterflyExplosionGridOffetMagnification),
    SETTING(SingleButterflyExplosionCornerGridOffetMagnification), SETTING(gridDissolveTime),
    SETTING(waterBorderFadeTime), SETTING(ShowHintDelayTime), SETTING(HintAnimInterval), SETTING(AnimationShuffleTime),
    SETTING(ConveryMoveTime), SETTING(goalsFlyStartDelay), SETTING(goalsFlyTime), SETTING(stepToFlyTime),
    SETTING(coinToFlyTime), SETTING(goalsJuiceSpineFlyStartDelay), SETTING(goalsSpineFlyTime),
    SETTING(triggerBombDelay), SETTING(searchBombDelay), SETTING(bombAddGoalTimeDelay), SETTING(comboAddGoalTimeDealy),
    SETTING(CommonElimateAddGoalTimeDealy), SETTING(KiteElimateAddGoalTimeDealy),
    SETTING(FireworkElimateAddGoalTimeDealy), SETTING(KiteTagetAddGoalTimeDealy), SETTING(bombIdleTime),
    SETTING(gridHighlightDelay), SETTING(firstGridHighlightDelay), SETTING(gridHighlightTime),
    SETTING(gridHighlightStayTime), SETTING(boardGridFadeTime), SETTING(powerEffectDelay), SETTING(fadeAfterClickDelay),
    SETTING(coinDelay), SETTING(powerDelay), SETTING(victoryOverDelay), SETTING(levelPanelShowOrHideTime),
    SETTING(addStepAnimDuration), SETTING(addStepScaleAnimDuration), SETTING(stepWaringAnimTime),
    SETTING(eliminatePropFlyDuration), SETTING(fullBombWaveSpreadInterval), SETTING(pieBombWaveSpreadInterval),
    SETTING(LineStartBoomEffectThenTriggerDelay), SETTING(FallDownCellJoinBeTriggeredDistance),
    SETTING(factoryCreateCellMoveDuration), SETTING(factoryCreateCellDelayUnlockTime), SETTING(butterflyMaxFlyHeight),
    SETTING(butterflyMaxFlyOffsetY), SETTING(butterflyMinShadowSize), SETTING(butterflyMaxShadowAlpha),
    SETTING(butterflyMinShadowAlpha), SETTING(amplitudeLineShake), SETTING(speedLineShake),
    SETTING(maxRecoverTimeLineShake), SETTING(amplitudeLineLineShake), SETTING(speedLineLineShake),
    SETTING(maxRecoverTimeLineLineShake), SETTING(amplitudeBombShake), SETTING(speedBombShake),
    SETTING(maxRecoverTimeBombShake), SETTING(amplitudeBombBombShake), SETTING(speedBombBombShake),
    SETTING(maxRecoverTimeBombBombShake), SETTING(amplitudeLineBombShake), SETTING(speedLineBombShake),
    SETTING(maxRecoverTimeLineBombShake), SETTING(amplitudeSameSameShake), SETTING(speedSameSameShake),
    SETTING(maxRecoverTimeSameSameShake), SETTING(bgCameraShakeRatio), SETTING(bombWaveSpeed), SETTING(bombWaveRadius),
    SETTING(bombWaveDuration), SETTING(bombWaveStrengthRatio), SETTING(bombBombWaveSpeed), SETTING(bombBombWaveRadius),
    SETTING(bombBombWaveDuration), SETTING(bombBombWaveStrengthRatio), SETTING(sameSameWaveSpeed),
    SETTING(sameSameWaveRadius), SETTING(sameSameWaveDuration), SETTING(sameSameWaveStrengthRatio),
    SETTING(butterflyBombWaveSpeed), SETTING(butterflyBombWaveRadius), SETTING(butterflyBombWaveDuration),
    SETTING(butterflyBombWaveStrengthRatio), SETTING(butterflyDoubleBombWaveSpeed),
    SETTING(butterflyDoubleBombWaveRadius), SETTING(butterflyDoubleBombWaveDuration),
    SETTING(butterflyDoubleBombWaveStrengthRatio), SETTING(butterflyArriveTargetWaveSpeed),
    SETTING(butterflyArriveTargetWaveRadius), SETTING(butterflyArriveTargetWaveDuration),
    SETTING(butterflyArriveTargetWaveStrengthRatio)};
// Unlike the numbers and eases, each curve listed here must be in the asset: `Load` goes through
// this table again at the end.
constexpr Setting<Curve> kCurves[] = {
    SETTING(FalldownAccelerationCurve), SETTING(comboEaseCurve), SETTING(ExplosionMoveCurve),
    SETTING(ExplosionMoveRatioCurve), SETTING(goalFlyAnimCurve), SETTING(comboFadeEaseCurve),
    SETTING(propCreateEaseCurve), SETTING(shakeRotateClickObstacle), SETTING(targetCollectScaleCurve),
    SETTING(shakeAttenuationCurve), SETTING(bombWaveCurve), SETTING(bombBombWaveCurve), SETTING(sameSameWaveCurve)};
// An ease may be left out of the asset; the field then keeps its initial value.
constexpr Setting<Ease> kEases[] = {
    SETTING(comboEaseType), SETTING(eliminatePropFlyEase)};
#undef SETTING
// clang-format on

template <class T>
bool Read(const XmlElement& element, std::span<const Setting<T>> settings, MatchGlobalConfig& config) {
  // A linear search that compares the element's `field` with the name of each entry.
  const auto setting = std::ranges::find(settings, element.Require("field"), &Setting<T>::name);
  // Not an error yet, since the name may belong to another table. The value is left unread, so it
  // is never parsed as the wrong type.
  if (setting == settings.end()) return false;
  // `->` binds tighter than `.*`, so this is the config's member that `setting->field` points to.
  // An element with the field SwapTime and the value 0.25 sets `config.SwapTime` to 0.25.
  config.*setting->field = element.Require<T>("value");
  return true;
}

}  // namespace

std::shared_ptr<MatchGlobalConfig> MatchGlobalConfig::Load(const AssetSource& source) {
  const auto config = std::make_shared<MatchGlobalConfig>();
  // Elements are applied in the order of the asset, so if a field is named twice, the later value
  // stays.
  for (const XmlElement& element : source.Xml().children) {
    // The type is spelled out because it cannot be deduced from an array that still has to become
    // a span. `||` stops at the first table that knows the name.
    const bool isKnown = Read<float>(element, kNumbers, *config) || Read<Curve>(element, kCurves, *config) ||
                         Read<Ease>(element, kEases, *config);
    // An unknown name is reported instead of skipped, so a misspelled field does not quietly leave
    // the old value in place.
    if (!isKnown) element.Fail("names no tuning value");
  }
  // Checked only after all elements are read, because the curves may come in any order.
  for (const auto& [name, field] : kCurves) {
    // A curve that was never set tests as false. The extra parentheses are needed because
    // `shared_ptr` has no `->*` operator.
    if (!((*config).*field)) source.Fail(fmt::format("needs the curve {}", name));
  }
  return config;
}

const MatchGlobalConfig& Tuning() {
  // Asked for on each call and not kept here, so callers get the config that the driver holds at
  // that moment.
  return GameDriver::Instance().GlobalConfigAsset();
}

}  // namespace Zorvik::Match3Core
