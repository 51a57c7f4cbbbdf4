#pragma once

#include "core/timer/Timer.h"
#include "engine/base/Ref.h"
#include "match3/board/GridPosition.h"
#include "match3/board/LevelObject.h"
#include "match3/props/effects/EffectObject.h"

namespace Zorvik::Match3Core {

/// The first half of a swap by two clicks, and the marker that shows it.
class CellSelection final : public LevelObject {
public:
  /// A marked selection that is not used within this time is forgotten.
  static constexpr float SelectEffectDuration = 3;

  GridPosition Selected() const { return selected_; }
  void Select(GridPosition pos);
  /// A marker that is showing stays until it expires.
  void ResetLastClick() { selected_ = GridPosition::none; }
  /// Neither a selection nor a marker.
  void Clear();

  /// Asks for the marker, or with `GridPosition::none` for its removal. `LateUpdate` carries that out.
  void RequestMarker(GridPosition pos);
  void LateUpdate();
  /// Hides the marker and stops its piece's pulse now.
  void ResetClickEffect();
  void ReleaseClickEffect();

private:
  void PlayClickEffect(GridPosition pos);
  void ShowMarkerAt(Vec3 position);

  GridPosition selected_ = GridPosition::none;
  GridPosition requested_ = GridPosition::none;
  bool isRequestNew_ = false;
  /// Where the marker shows.
  GridPosition marked_ = GridPosition::none;
  Ref<EffectObject> marker_;
  Timer expiry_;
};

}  // namespace Zorvik::Match3Core
